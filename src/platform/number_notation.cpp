/*
 * Sets the C library's numeric category and leaves its other locale categories alone.
 */
#include "platform/number_notation.h"

#include <clocale>

namespace client {

void UseFixedNumberNotation() {
    std::setlocale(LC_NUMERIC, "C");
}

} // namespace client
