#pragma once

#include "base/EnumNames.h"

namespace game {

/// Music, effects, or (only for stopping) both.
NAMED_ENUM(SoundKind, Bgm, Sfx, All);

/// A value's name is the name of its clip.
NAMED_ENUM(SoundName, None, day_bgm1, day_bgm2, night_bgm1, night_bgm2, battlebgm, BgmMax, build, choice, getItem,
           error_pop, fire, dmg, roulette, roulette1, Harvest, upgrade, pay, icon_tab, icon_tab2, trade, incoin, stamp,
           nice_pop, amb_oceanwaves, amb_port, shiprudder, lv_up, btn_tab, common_pop, tab_switch, opn_bgm, SfxMax,
           heal, buf_atk, buf_hp, win, vs);

} // namespace game
