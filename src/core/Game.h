#pragma once

#include "base/EnumNames.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "engine/scene/Bound.h"

/// The game. Every header of this layer starts from this one, which brings in the vocabulary of the layers below.
namespace game {
using namespace engine;
}
