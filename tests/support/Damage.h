/*
 * Spoils a JSON value at random, so that a reader can be tried with input it does not expect.
 * `Damage` walks down from the root by dice rolls and changes one place, and `Oddity` supplies the
 * replacement where no gentler change is chosen. The value is changed in place, and the choices
 * come from the caller's dice.
 */
#pragma once

#include "base/Json.h"
#include "tests/support/Rounds.h"

#include <limits>

/// A value of any kind that nobody expects.
inline base::Json Oddity(Dice& dice) {
    using base::Json;
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    // Built on the first call and kept for later ones. The text with a zero inside needs its
    // length of 3, as a plain literal would end after "a".
    static const Json oddities = Json::List({Json(),
                                             true,
                                             0,
                                             -1,
                                             Int::max(),
                                             Int::min(),
                                             Long::max(),
                                             Long::min(),
                                             0.5,
                                             1e300,
                                             "",
                                             "1",
                                             "' OR 1=1 --",
                                             "{0}",
                                             "<color=#f00><size=9999>",
                                             "9999-12-31 23:59:59",
                                             std::string("a\0b", 3),
                                             std::string(5000, 'x'),
                                             Json::List(),
                                             Json::Map(),
                                             Json::List({Json::List({1})}),
                                             Json::Map({{"BdTp", 2}})});
    return dice.Pick(oddities.Items());
}

/// Drops, repeats, shifts, cuts short or replaces one value, at any depth.
inline void Damage(base::Json& value, Dice& dice) {
    // A roll that fails here stops the descent, and the whole map is then replaced. An empty map
    // or list has nothing to descend into and is replaced too.
    if (!value.Members().empty() && !dice.OneIn(12)) {
        const std::string key = value.Members().nth(dice.Below(value.Members().size()))->first;
        dice.OneIn(6) ? value.Remove(key) : Damage(value.Edit(key), dice);
    } else if (!value.Items().empty() && !dice.OneIn(4)) {
        base::Json& item = value.EditItems()[dice.Below(value.Items().size())];
        dice.OneIn(4) ? value.Append(item) : Damage(item, dice);
    } else if (value.IfInteger() && *value.IfInteger() / 100'000 == 0 && dice.OneIn(2)) {
        // Small numbers, below 100,000 either way, move by -6 to 6: 42 with a roll of 9 becomes
        // 45. A roll of 6 leaves the number as it was.
        value = *value.IfInteger() + static_cast<int>(dice.Below(13)) - 6;
    } else if (value.IfInteger() && dice.OneIn(2)) {
        value = dice.OneIn(2) ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
    } else if (value.IfText() && value.IfText()->find("127.0.0.1") != std::string::npos) {
        value = ""; // Any other address could be a stranger's.
    } else if (value.IfText() && dice.OneIn(2)) {
        // The cut may fall anywhere from nothing to the full length, which leaves the text whole.
        value = value.IfText()->substr(0, dice.Below(value.IfText()->size() + 1));
    } else {
        value = Oddity(dice);
    }
}
