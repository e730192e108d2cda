/*
 * Looks up particle effects in a property list that the constructor loads into one dictionary.
 * getParticleInfo finds an entry by effect name and puts its settings into a new ParticleInfo, so
 * two calls with one name give two separate records.
 */
#include "Game/Config/Battle/ParticleConfig.h"

#include "Game/Config/Battle/ParticleInfo.h"
#include "engine/base/Dictionary.h"
#include "engine/platform/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"

namespace {

const char* const kParticleFile = "Particle.plist";

}  // namespace

ParticleConfig::ParticleConfig() {
    setInfoDic(eng::FileUtils::getInstance()->createDictionaryWithContentsOfFile(kParticleFile));
}

ParticleConfig* ParticleConfig::create() {
    ParticleConfig* config = new ParticleConfig();
    config->autorelease();
    return config;
}

ParticleConfig::~ParticleConfig() {
    eng::safeRelease(m_pInfoDic);
}

void ParticleConfig::setInfoDic(eng::Dictionary* info) {
    eng::safeAssign(m_pInfoDic, info);
}

ParticleInfo* ParticleConfig::getParticleInfo(const char* name) const {
    if (!m_pInfoDic || !name) return nullptr;
    eng::Ref* object = m_pInfoDic->objectForKey(name);
    if (!object) return nullptr;
    // A property list value may also be a string, number or array; the cast gives null for those,
    // and the lookup ends with a log line.
    auto* entry = dynamic_cast<eng::Dictionary*>(object);
    if (!entry) {
        eng::log("%s: entry %s is not a dictionary", kParticleFile, name);
        return nullptr;
    }
    ParticleInfo* info = ParticleInfo::create();
    // Each setting is optional. The test keeps a missing key from overwriting the default of
    // ParticleInfo::create: an entry without "scale" stays at 1.
    auto has = [entry](const char* key) { return entry->objectForKey(key) != nullptr; };
    if (has("type")) info->m_iType = entry->valueForKey("type")->intValue();
    if (has("fileName")) info->setFileName(entry->valueForKey("fileName"));
    if (has("frameName")) info->setFrameName(entry->valueForKey("frameName"));
    if (has("life")) info->m_iLife = entry->valueForKey("life")->intValue();
    if (has("repeatTime")) info->m_iRepeatTime = entry->valueForKey("repeatTime")->intValue();
    if (has("angle")) info->m_fAngle = entry->valueForKey("angle")->floatValue();
    if (has("scale")) info->m_fScale = entry->valueForKey("scale")->floatValue();
    return info;
}
