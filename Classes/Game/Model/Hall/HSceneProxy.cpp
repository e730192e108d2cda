#include "Game/Model/HSceneProxy.h"

const char* const HSceneProxy::NAME = "HSceneProxy";
