#pragma once

#include "framework/core/singletons/IDataSaver.h"
#include "framework/core/singletons/SingletonComponent.h"

namespace game {

// A persistent manager: loads its data when initialized and saves it each time the application pauses (never on
// resume, never on quit).
template <class T>
class DataSaverBase : public SingletonComponent<T>, public IDataSaver {
public:
    void Initialize() override {
        SingletonComponent<T>::Initialize();
        LoadData();
    }
    void SaveData() override = 0;
    void LoadData() override = 0;

protected:
    void OnApplicationPause(bool paused) override {
        if (paused) SaveData();
    }
};

}  // namespace game
