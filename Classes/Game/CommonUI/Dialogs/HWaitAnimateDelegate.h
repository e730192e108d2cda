#pragma once

#include "Game/CommonUI/Base/HBaseLayerDelegate.h"

// Delegate of the wait animation; it reports nothing of its own.
class HWaitAnimateDelegate : public HBaseLayerDelegate {};
