/*
 * Holds the texts, and one number, that senders hand to analytics as event names, parameter names
 * and values. The nested structs serve only as scopes, and every constant is static constexpr, so
 * no object is needed. Renaming a constant changes nothing in the recorded data, but altering its
 * text makes a new name there and separates new records from the earlier ones.
 */
#pragma once

namespace game {

// The event names, parameter names and values the senders use.
struct AnalyticsKeys {
    // The event names sit directly in this struct; parameter names and their possible values have
    // scopes of their own below.
    struct Levels {
        static constexpr const char* LevelStart = "level_start";
        static constexpr const char* LevelFinish = "level_finish";

        struct Parameters {
            // Constant and text differ in places: this one is sent as level_name, so look for the
            // text, not the constant, when matching recorded data.
            static constexpr const char* Level = "level_name";
            static constexpr const char* Number = "level_number";
            static constexpr const char* Count = "level_count";
            static constexpr const char* Loop = "level_loop";
            static constexpr const char* Type = "level_type";
            static constexpr const char* Diff = "level_diff";
            static constexpr const char* Random = "level_random";
            // This is the parameter's name; the values that go with it are in the GameMode struct
            // below.
            static constexpr const char* GameMode = "game_mode";
            // Ads::Parameters::Result has the same text, so only the event name tells the two
            // apart in recorded data. The rating group uses rate_result instead.
            static constexpr const char* Result = "result";
            static constexpr const char* Time = "time";
            static constexpr const char* Progress = "progress";
            static constexpr const char* Score = "score";
        };

        struct Values {
            static constexpr const char* Win = "win";
            static constexpr const char* Lose = "lose";
            static constexpr const char* Leave = "leave";
            // Recorded as restart, unlike the name of the constant.
            static constexpr const char* Reload = "restart";
        };

        struct GameMode {
            static constexpr const char* Classic = "classic";
            static constexpr const char* Sword = "sword";
            static constexpr const char* Mystery = "mystery";
        };

        struct LevelDifficulties {
            static constexpr const char* Easy = "easy";
            static constexpr const char* Normal = "normal";
            static constexpr const char* Hard = "hard";
        };
    };

    struct RateUs {
        static constexpr const char* RateUsEvent = "rate_us";

        struct Parameters {
            static constexpr const char* Reason = "show_reason";
            static constexpr const char* Result = "rate_result";
        };

        struct Values {
            // The one constant here that is an int and not a text, so code that expects a const
            // char* has to convert it first.
            static constexpr int CloseMark = 0;
            static constexpr const char* IdleShow = "idle_show";
        };
    };

    struct Ads {
        static constexpr const char* VideoAdsAvailable = "video_ads_available";
        static constexpr const char* VideoAdsStarted = "video_ads_started";
        static constexpr const char* VideoAdsWatch = "video_ads_watch";

        struct Parameters {
            static constexpr const char* AdType = "ad_type";
            static constexpr const char* Placement = "placement";
            static constexpr const char* Result = "result";
            static constexpr const char* Connection = "connection";
        };

        // Kept apart from AdShowedResult: these values answer an attempt to show an ad, while
        // watched and canceled there tell how a show ended.
        struct AdTryShowResult {
            static constexpr const char* Success = "success";
            static constexpr const char* NotAvailable = "not_available";
        };

        struct AdShowedResult {
            static constexpr const char* Watched = "watched";
            static constexpr const char* Canceled = "canceled";
            static constexpr const char* Clicked = "clicked";
            static constexpr const char* Start = "start";
        };
    };

    // This group has no Parameters scope: skin_type, skin_name, skin_rarity and unlock_type stand
    // beside skin_unlock.
    struct Skins {
        static constexpr const char* SkinUnlock = "skin_unlock";
        static constexpr const char* SkinType = "skin_type";
        static constexpr const char* SkinName = "skin_name";
        static constexpr const char* SkinRarity = "skin_rarity";
        static constexpr const char* UnlockType = "unlock_type";

        // Four of these texts combine random or specific with ads or currency; keep that pattern
        // when adding a similar pair.
        struct UnlockSkinTypes {
            static constexpr const char* Default = "default";
            static constexpr const char* RandomAds = "random_ads";
            static constexpr const char* SpecificAds = "specific_ads";
            static constexpr const char* RandomCurrency = "random_currency";
            static constexpr const char* SpecificCurrency = "specific_currency";
            static constexpr const char* PercentProgress = "percent_progress";
            static constexpr const char* ChestRoom = "chest_room";
        };
    };
};

}  // namespace game
