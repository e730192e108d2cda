/*
 * Hands the name and view component straight to the facade mediator.
 */
#include "Game/CommonUI/Base/HBaseMediator.h"

HBaseMediator::HBaseMediator(const std::string& name, void* viewComponent) : mvc::Mediator(name, viewComponent) {}

HBaseMediator::~HBaseMediator() = default;
