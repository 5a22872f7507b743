#pragma once

#include <string>
#include <vector>

#include "meta/MetaFixture.h"
#include "meta/skins/DefaultSkinResourceHandler.h"
#include "meta/skins/SwordSkinReward.h"
#include "meta/skins/WeaponSkinReward.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppMetrica.h"
#include "services/analytics/AppmetricaAnalyticsSettings.h"

namespace game::testing {

// Skin assets made in code, store templates in memory (each with its main connector) and the analytics SDK
// stand-in behind the analytics manager, so "skin_unlock" is read as the SDK gets it.
class SkinsFixture : public MetaFixture {
protected:
    void SetUp() override {
        MetaFixture::SetUp();
        UseAnalytics();
    }

    void UseAnalytics() {
        AppMetrica* metrica = SceneObject::Create("AppMetrica")->AddComponent<AppMetrica>();
        metrica->ApiKey = "key";
        AnalyticsManager* analytics = SceneObject::Create("AnalyticsManager")->AddComponent<AnalyticsManager>();
        analytics->_availableAnalytics = {DataAsset::Create<AppmetricaAnalyticsSettings>()};
        AnalyticsManager::Instance();
    }

    template <class T>
    static Ref<T> Skin(const std::string& id, std::vector<SkinProgressInfo> conditions = {},
                       const std::string& rarity = "common") {
        Ref<T> skin = DataAsset::Create<T>();
        skin->SetName("Skin_" + id);
        skin->_skin.SkinId = id;
        skin->_skinName = id;
        skin->_skinType = std::is_same_v<T, SwordSkinReward> ? "swords" : "weapons";
        skin->_skinRarity = rarity;
        skin->_skinGetInfos = std::move(conditions);
        return skin;
    }

    // The lists of a store's template.
    struct StoreLists {
        std::vector<Ref<RewardSO>> defaults, available, firstPriority, progress;
    };

    // The store's template: its lists and its main connector; the store is made from it on first use.
    template <class Store>
    void AuthorStore(const StoreLists& lists) {
        const std::string name(Store::StaticType().name);
        Ref<SceneObject> root = SceneObject::CreateTemplate(name);
        auto* connector = root->AddComponent<SkinsResourcesHandlerConnector>();
        Store* store = root->AddComponent<Store>();
        store->_defaultSkins = lists.defaults;
        store->_availableSkins = lists.available;
        store->_firstPriorityProgressSkins = lists.firstPriority;
        store->_availableProgressSkins = lists.progress;
        store->_mainConnector = connector;
        resources().AddTemplate("Managers/" + name, root);
    }

    // "skin_unlock" events as "type/name/rarity/unlock", keys checked in their order.
    static std::vector<std::string> SkinUnlocks() {
        std::vector<std::string> found;
        for (const engine::AnalyticsEvent& event : AppMetrica::AppMetricaInstance().record().events) {
            if (event.name != "skin_unlock" || !event.parameters) continue;
            std::string text, keys;
            for (const auto& [key, value] : *event.parameters) {
                keys += key + ",";
                text += (text.empty() ? "" : "/") + value.ToString();
            }
            found.push_back(keys == "skin_type,skin_name,skin_rarity,unlock_type," ? text : "keys " + keys);
        }
        return found;
    }

    static std::vector<std::string> Saved(std::string_view key) {
        return engine::SaveFiles::Load(key, std::vector<std::string>{"<missing>"});
    }
};

}  // namespace game::testing
