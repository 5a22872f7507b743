#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/utils/ListUtills.h"
#include "framework/ui/screens/ScreensManager.h"
#include "meta/shop/SearchRandomButtonInfo.h"
#include "meta/shop/ShopSection.h"
#include "platform/routines/Routine.h"

namespace game {

// A section that counts its locked and owned skins and can unlock a random locked one: the won skin is owned at
// once, then buttons flash one after another with growing pauses (real time) and the won one is equipped. Screen
// input is blocked for the whole search.
template <class U, class T, class SB, class SR, class SI>
class HorizontalShopSection : public ShopSection<U, T, SB, SR, SI> {
    using Base = ShopSection<U, T, SB, SR, SI>;

public:
    std::vector<Ref<SB>> LockedButtons() const { return ButtonsIn({SkinState::Locked}); }
    std::vector<Ref<SB>> OpenedButtons() const { return ButtonsIn({SkinState::Unlocked, SkinState::Used}); }
    int LockedButtonsCount() const override { return static_cast<int>(LockedButtons().size()); }
    int OpenedButtonsCount() const override { return static_cast<int>(OpenedButtons().size()); }
    bool IsSearching() const { return _isSearching; }

    void Hide() override {
        Base::Hide();
        StopSearch();
    }

    void SwitchSectionActivity(bool isActive) override {
        Base::SwitchSectionActivity(isActive);
        StopSearch();
    }

    void UnlockRandom(const std::string& unlockType) override {
        std::vector<Ref<SB>> locked = LockedButtons();
        if (locked.empty()) return;
        StopSearch();
        _isSearching = true;
        ScreensManager::Instance()->BlockUi();
        if (locked.size() == 1) {
            this->CollectButton(locked.front(), unlockType);
            FinishSearch(locked.front(), unlockType);
            return;
        }
        // Fewer than one flash would win nothing after a payment: one is the least.
        const int count = std::max(_searchRandomButtonInfo.SearchesCount, 1);
        std::vector<Ref<SB>> picks;
        picks.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            if (locked.size() == 2 || picks.empty()) {
                picks.push_back(ListUtills::GetRandomElement(locked));
            } else {
                picks.push_back(ListUtills::GetRandomElement(locked, picks.back()));
            }
        }
        const Ref<SB> won = picks.back();
        this->CollectButton(won, unlockType);
        if (!this->sceneObject().activeInHierarchy()) {
            FinishSearch(won, unlockType);
            return;
        }
        _searchRoutine = this->StartRoutine(Search(std::move(picks), unlockType));
    }

    void OnDestroy() override {
        StopSearch();
        Base::OnDestroy();
    }

    void VisitFields(FieldVisitor& v) override {
        Base::VisitFields(v);
        v("_searchRandomButtonInfo", _searchRandomButtonInfo);
        v("_findRandomImpact", _findRandomImpact);
        v("_findRandomSound", _findRandomSound);
    }

    SearchRandomButtonInfo _searchRandomButtonInfo;
    ImpactFeedback _findRandomImpact = ImpactFeedback::None;
    std::string _findRandomSound;

private:
    std::vector<Ref<SB>> ButtonsIn(std::initializer_list<SkinState> states) const {
        std::vector<Ref<SB>> found;
        for (const Ref<SB>& button : this->_createdButtons) {
            if (!button || !button->Skin()) continue;
            const SkinState state = button->Skin()->CurrentSkinState();
            if (std::find(states.begin(), states.end(), state) != states.end()) found.push_back(button);
        }
        return found;
    }

    engine::Routine Search(std::vector<Ref<SB>> picks, std::string unlockType) {
        for (size_t i = 0; i < picks.size(); ++i) {
            PlayShopFeedback(_findRandomImpact, _findRandomSound);
            if (picks[i]) picks[i]->PlayFindAnimation();
            co_await engine::WaitForSecondsRealtime(
                std::max(_searchRandomButtonInfo.PauseAfter(static_cast<int>(i)), 0.0f));
        }
        const Ref<SB> won = picks.back();
        picks.clear();
        FinishSearch(won, unlockType);
    }

    void FinishSearch(const Ref<SB>& won, const std::string& unlockType) {
        EndSearch();
        if (won) this->FinishUnlock(won, unlockType);
    }

    // Only a search lifts the block, so a switch with none running leaves another flow's block alone.
    void StopSearch() {
        if (!_isSearching) return;
        this->StopRoutine(_searchRoutine);
        EndSearch();
    }

    void EndSearch() {
        _isSearching = false;
        _searchRoutine = {};
        if (Ref<ScreensManager> screens = ScreensManager::Instance()) screens->UnBlockUi();
    }

    bool _isSearching = false;
    engine::RoutineHandle _searchRoutine;
};

// A section without the random unlock; its counts stay 0.
template <class U, class T, class SB, class SR, class SI>
class VerticalShopSection : public ShopSection<U, T, SB, SR, SI> {};

}  // namespace game
