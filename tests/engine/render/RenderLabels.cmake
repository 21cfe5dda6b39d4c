# Run by CTest after the discovered engine tests are defined: the GL smoke tests get
# the "render" label so that `ctest -L render` runs just them.
set_tests_properties(
  RenderSmoke.LookBookOnGlCore
  RenderSmoke.LookBookOnGles
  RenderSmoke.RenderTargetsAndBlendShapesOnGlCore
  RenderSmoke.RenderTargetsAndBlendShapesOnGles
  RealtimeLoopOnGl.WindowedRunWritesTheLastFrameAsAPicture
  SceneRenderSmoke.ComponentSceneOnGlCore
  SceneRenderSmoke.ComponentSceneOnGles
  GameRenderSmoke.TheMainMenuShowsTheRunnerOnHisTrackUnderTheHud
  GateLookTest.APairReadsGoodAndBadAtAGlanceFromTheRunnersCamera
  GateLookTest.MoneyAndEvolveGatesShowTheirLabels
  TrackLook.ASandWallWashesAwaySegmentBySegment
  TrackLook.ASandTowerWashesDownToItsOpenChest
  TrackLook.ChestsInTheirThreeLooks
  TrackLook.CoinFlasksFillAsTheyAreSprayed
  HeadLookBook.SixShapesParchedAndContentAtEveryStage
  HeadLookBook.AThirstyFaceIsDarkerAndGapesWhereAContentOneSmiles
  HeadLookBook.NoTwoShapesShareASilhouette
  GunLooksRender.TheJetAndTheHoseArePlainFromTheFollowCameraAtEveryCost
  ShopLook.TheShopShowsItsCellsWithHeadIconsAndTheSelectedHeadOnTheTurntable
  ShopLook.AViewThatOutlivesItsSceneDrawsTheNextScenesIcons
  PROPERTIES LABELS render)
