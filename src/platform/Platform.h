#pragma once

#include "engine/scene/Component.h"

/// The phone's services, each behind a small interface with a desktop implementation.
namespace platform {
using namespace engine;
}
