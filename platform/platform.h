#pragma once

// Everything a game object needs from the platform. Hosts also include "platform/engine.h".

#include "platform/audio.h"
#include "platform/collision.h"
#include "platform/colour.h"
#include "platform/draw.h"
#include "platform/frame.h"
#include "platform/ids.h"
#include "platform/input.h"
#include "platform/instance.h"
#include "platform/maths.h"
#include "platform/path.h"
#include "platform/random.h"
#include "platform/room.h"
#include "platform/sprite.h"
#include "platform/system.h"
#include "platform/text.h"
