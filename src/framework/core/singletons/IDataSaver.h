/*
 * Lets a manager's data be saved and loaded through one interface.
 */
#pragma once

namespace game {

class IDataSaver {
public:
    virtual ~IDataSaver() = default;
    virtual void SaveData() = 0;
    virtual void LoadData() = 0;
};

}  // namespace game
