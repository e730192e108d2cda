#pragma once

#include "engine/Boxed.h"

namespace eng {

using Double = Boxed<double>;

}  // namespace eng
