/*
 * Lists how a device can be held or laid down, with Unknown as zero.
 */
#pragma once

namespace game {

enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

} // namespace game
