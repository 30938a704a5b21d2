/*
 * Throws the error for an empty RowPtr, naming the place given.
 */
#include "data/rows/RowPtr.h"

#include <stdexcept>
#include <string>

namespace game {

void ThrowMissingRow(const char* where) {
    throw std::out_of_range(std::string("a missing design row was used: ") + where);
}

} // namespace game
