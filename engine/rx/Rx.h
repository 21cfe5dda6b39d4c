#pragma once
// Everything of the reactive module in one include, for game code that uses most of it.

#include "engine/rx/AddTo.h"
#include "engine/rx/BehaviorSubject.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/FrameTimer.h"
#include "engine/rx/IDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Observer.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/ReadOnlyReactiveProperty.h"
#include "engine/rx/SerialDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
