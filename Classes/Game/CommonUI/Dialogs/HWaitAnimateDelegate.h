#pragma once

#include "Game/CommonUI/HBaseLayerDelegate.h"

// Delegate of the wait animation; it reports nothing of its own.
class HWaitAnimateDelegate : public HBaseLayerDelegate {};
