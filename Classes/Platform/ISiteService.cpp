/*
 * Holds the program-wide site service pointer; replacing it does not delete the old service.
 */
#include "Platform/ISiteService.h"

namespace {

ISiteService* g_siteService = nullptr;

}  // namespace

ISiteService* ISiteService::shared() { return g_siteService; }

void ISiteService::setShared(ISiteService* service) { g_siteService = service; }
