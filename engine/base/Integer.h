#pragma once

#include "engine/base/Boxed.h"

namespace eng {

using Integer = Boxed<int>;

}  // namespace eng
