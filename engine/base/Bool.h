#pragma once

#include "engine/base/Boxed.h"

namespace eng {

using Bool = Boxed<bool>;

}  // namespace eng
