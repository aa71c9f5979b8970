#pragma once
// Convenience umbrella for the engine layer.
#include "engine/DateTime.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/Tween.h"
#include "engine/Widgets.h"
#include "engine/ports/Ports.h"
