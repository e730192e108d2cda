#pragma once

#include "engine/base/Boxed.h"

namespace eng {

using Double = Boxed<double>;

}  // namespace eng
