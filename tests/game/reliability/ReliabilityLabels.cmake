# Run by CTest after the discovered game tests are defined: the long robustness runs get the
# "reliability" label so that `ctest -L reliability` runs just them.
set_tests_properties(
  InputFuzzTest.RandomTouchesOverEveryScreenNeverCrashOrStrandTheFlow
  PROPERTIES LABELS reliability)

# The store killed mid-play, and the game on bad data. A table row is discovered as
# "<suite>.<test>/<row>  # GetParam() = <row>".
set(reliability_tests
  DurabilityTest.KilledAtRandomMomentsTheStoreStaysSoundAndKeepsEveryFinishedWrite
  TruncatedContent.EveryFileCutShortIsAProblemNamingThatFile
  TruncatedContent.StopsTheGameWithTheFileNamedAndLeavesTheSaveUntouched)
macro(reliability_rows test)
  foreach(row ${ARGN})
    list(APPEND reliability_tests "Reliability/${test}/${row}  # GetParam() = ${row}")
  endforeach()
endmacro()
reliability_rows(GarbageSaveFile.IsKeptAsideByteForByteAndTheGameStartsAFreshSave
  RandomBytes DatabaseHeaderThenNoise SaveCutInHalf)
reliability_rows(DamagedStoredText.ReadsAsEmptyWithOneWarningAndEverythingElseIsKept
  RewardedHeadsCutShort RewardedHeadsNotNumbers PricesCutShort PricesListsOfDifferentLengths
  UpgradesBinary UpgradesWrongShape)
reliability_rows(MalformedRemoteConfig.LeavesTheBuiltInTuningWithAWarningNamingTheFile
  NotJson NotAnObject BadValues)
set_tests_properties(${reliability_tests} PROPERTIES LABELS reliability)

# The soak runs: 300 levels in this build (four games side by side), 300 in the optimised one.
# Each may take many minutes on a busy machine, longer than any other test.
set(soak_tests
  SoakTest.ThreeHundredLevelsTripNoSanitizer
  SoakTest.ResidentMemoryAfterThreeHundredLevelsIsWithinFivePercentOfLevelFifty)
# COST starts them first, so the rest of the suite runs beside them.
set_tests_properties(${soak_tests} PROPERTIES LABELS reliability TIMEOUT 2700 COST 10000)
# The sanitizer run keeps four cores busy, which CTest is not told: told, it would run
# nothing beside it under -j 4 or less.
