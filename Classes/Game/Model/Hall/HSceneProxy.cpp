/*
 * Defines the name under which the scene proxy is registered.
 */
#include "Game/Model/Hall/HSceneProxy.h"

const char* const HSceneProxy::NAME = "HSceneProxy";
