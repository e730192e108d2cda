#pragma once

#include "engine/Boxed.h"

namespace eng {

using Integer = Boxed<int>;

}  // namespace eng
