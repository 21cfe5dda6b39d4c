# Run by CTest after the discovered game tests are defined: the long robustness runs get the
# "reliability" label so that `ctest -L reliability` runs just them.
set_tests_properties(
  InputFuzzTest.RandomTouchesOverEveryScreenNeverCrashOrStrandTheFlow
  PROPERTIES LABELS reliability)
