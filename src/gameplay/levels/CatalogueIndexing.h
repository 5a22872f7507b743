#pragma once

#include <cstddef>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/Debug.h"

namespace game {

// The index rules both location catalogues share.
struct CatalogueIndexing {
    // |index| modulo count (count > 0), in 64 bits so the lowest int has a magnitude.
    static size_t Wrap(long long index, size_t count) {
        return static_cast<size_t>(std::llabs(index) % static_cast<long long>(count));
    }

    // The level's place among the levels of `infos` (the levels of the locations before its own, then its index in
    // it); isFounded tells whether `location` is one of `infos`.
    template <class Location, class Level>
    static int LevelIndexInLocation(const std::vector<Location>& infos, const Location* location, const Level* level,
                                    std::vector<Level> Location::*levels, bool& isFounded) {
        int sum = 0;
        isFounded = false;
        for (const Location& info : infos) {
            const std::vector<Level>& list = info.*levels;
            if (&info != location) {
                sum += static_cast<int>(list.size());
                continue;
            }
            for (size_t i = 0; i < list.size(); ++i) {
                if (&list[i] == level) {
                    sum += static_cast<int>(i);
                    break;
                }
            }
            isFounded = true;
            break;
        }
        return sum;
    }

    // Tutorial locations first, then the normal ones at |index - tutorials| modulo their count. A negative index
    // reads as 0 and a missing normal location is none, both logged with `owner`.
    template <class Location>
    static Location* LocationByIndex(std::vector<Location>& tutorials, std::vector<Location>& normals, int index,
                                     const std::string& owner) {
        if (index < 0) {
            engine::Debug::LogError(owner + ": location index " + std::to_string(index) + " read as 0");
            index = 0;
        }
        const auto tutorialCount = static_cast<long long>(tutorials.size());
        if (index < tutorialCount) return &tutorials[static_cast<size_t>(index)];
        if (normals.empty()) {
            engine::Debug::LogError(owner + ": no normal location for location index " + std::to_string(index));
            return nullptr;
        }
        return &normals[Wrap(index - tutorialCount, normals.size())];
    }

    // 1-based place in the first pass over the catalogue, tutorial levels first.
    template <class Location, class Level>
    static int LevelNumber(const std::vector<Location>& tutorials, const std::vector<Location>& normals,
                           const Location* location, const Level* level, std::vector<Level> Location::*levels) {
        bool isFounded = false;
        const int tutorial = LevelIndexInLocation(tutorials, location, level, levels, isFounded);
        if (isFounded) return tutorial + 1;
        return tutorial + LevelIndexInLocation(normals, location, level, levels, isFounded) + 1;
    }

    // The level whose template asset has that name, with its location; none (and a null location) when none has.
    template <class Location, class Level>
    static Level* LevelByTemplateName(std::vector<Location>& infos, const std::string& levelName,
                                      std::vector<Level> Location::*levels, Location*& location) {
        for (Location& info : infos) {
            for (Level& level : info.*levels) {
                if (level.LevelTemplateAsset.Name() == levelName) {
                    location = &info;
                    return &level;
                }
            }
        }
        location = nullptr;
        return nullptr;
    }

    // Numbers every level in play order, from 1.
    template <class Location>
    static void Renumber(std::vector<Location>& tutorials, std::vector<Location>& normals, bool isForce) {
        int number = 0;
        for (Location& location : tutorials) location.Refresh(number, isForce);
        for (Location& location : normals) location.Refresh(number, isForce);
    }
};

}  // namespace game
