#pragma once

#include "engine/Boxed.h"

namespace eng {

using Float = Boxed<float>;

}  // namespace eng
