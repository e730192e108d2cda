#pragma once

#include "engine/base/Boxed.h"

namespace eng {

using Float = Boxed<float>;

}  // namespace eng
