#pragma once

#include <string>
#include <vector>

#include "Game/CommonUI/Base/HBaseMediator.h"
#include "Game/Model/Objects/MedicineUser.h"
#include "Game/View/Character/HCharacterLayer.h"

class Actor;
class CItemViewBox;
class IContainer;

// Mediator of the character sheet: opens and closes the hero's bag (property 104) and equipment (property
// 103) containers, turns container and hero property changes into updates of the sheet and sends the
// sheet's requests. Removing the sheet, by its close button or from elsewhere, closes both containers.
class HCharacterMediator : public HBaseMediator, public HCharacterLayerDelegate {
public:
    static constexpr const char* NAME = "HCharacterMediator";

    explicit HCharacterMediator(HCharacterLayer* layer);

    std::vector<std::string> listNotificationInterests() override;
    void handleNotification(mvc::Notification* notification) override;

    // HCharacterLayerDelegate
    IEquipment* GetEquipmentWithGoodsUID(int uid) override;
    void onExit() override;
    void onOpenEquip() override;
    void onOpenPackage() override;
    void AddEquipGoods(IContainerGoods* goods, int location, int count) override;
    void AddPackageGoods(IContainerGoods* goods, int location, int count) override;
    void OnUsingMedica(IContainerGoods* goods) override;
    void OnTradeSaleWithGoodsUID(unsigned int uid) override;
    void OnEquipExtend(IContainerGoods* goods, int option) override;
    void OnChangeJob() override;
    void onUnLockPackageSize() override;
    void OnTrimPackage() override;

private:
    HCharacterLayer* layer() const { return static_cast<HCharacterLayer*>(getViewComponent()); }
    static IContainer* bag();
    static IContainer* equipment();
    void closeContainers();
    void onContainerGoods(void* body, const std::string& type);
    void fillBox(CItemViewBox* box, IContainerGoods* goods);
    void CheckEquipmentExpire(CItemViewBox* box);
    void ShowHeroWithActor(Actor* actor);
    void onHeroProp(void* body);

    MedicineUser users_;
};
