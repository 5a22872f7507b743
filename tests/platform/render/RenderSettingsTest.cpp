/*
 * Exercises the global render and quality settings through their static accessors: a test changes
 * a value, reads it back, and often compares it with the default. engine::Reset returns both
 * groups to their starting state. Bad input is judged twice, by the value that remains afterwards
 * and by the number of messages in the fixture's log. Tests that provoke such messages call
 * ExpectErrors before doing so.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Objects.h"
#include "platform/math/MathTestSupport.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineTest.h"

using engine::Color;
using engine::DataAsset;
using engine::FogMode;
using engine::Material;
using engine::QualitySettings;
using engine::RenderSettings;

namespace {

class RenderSettingsTest : public test::EngineTest {};

TEST_F(RenderSettingsTest, ResetRestoresTheDefaults) {
    auto sky = DataAsset::Create<Material>();
    RenderSettings::SetSkybox(sky);
    RenderSettings::SetAmbientLight(Color::red());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogColor(Color::blue());
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogDensity(0.5f);
    RenderSettings::SetFogStartDistance(10);
    RenderSettings::SetFogEndDistance(50);
    // Two samples prove that the setters took effect, so the checks after Reset cannot pass just
    // because nothing had changed.
    EXPECT_EQ(RenderSettings::skybox(), sky);
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::Linear);

    engine::Reset();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
    EXPECT_EQ(RenderSettings::ambientLight(), Color(0.212f, 0.227f, 0.259f, 1));
    EXPECT_FALSE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogColor(), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
    EXPECT_FLOAT_EQ(RenderSettings::fogStartDistance(), 0);
    EXPECT_FLOAT_EQ(RenderSettings::fogEndDistance(), 300);
}

TEST_F(RenderSettingsTest, FogModesKeepTheEngineNumbers) {
    EXPECT_EQ(static_cast<int>(FogMode::Linear), 1);
    EXPECT_EQ(static_cast<int>(FogMode::Exponential), 2);
    EXPECT_EQ(static_cast<int>(FogMode::ExponentialSquared), 3);
}

TEST_F(RenderSettingsTest, BadValuesAreRefused) {
    ExpectErrors();
    // The enumerators run from 1 to 3, so a cast 7 names no mode. It and the NaN density each log
    // one error and leave the default in place, which gives the count of 2.
    RenderSettings::SetFogMode(static_cast<FogMode>(7));
    RenderSettings::SetFogDensity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(RenderSettings::fogMode(), FogMode::ExponentialSquared);
    EXPECT_FLOAT_EQ(RenderSettings::fogDensity(), 0.01f);
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(RenderSettingsTest, DestroyedSkyboxReadsAsNull) {
    auto sky = DataAsset::Create<Material>();
    RenderSettings::SetSkybox(sky);
    engine::Destroy(sky);
    // The test never clears the setting itself: a destroyed material has to read as null once a
    // frame has run.
    Step();
    EXPECT_EQ(RenderSettings::skybox(), nullptr);
}

class QualitySettingsTest : public test::EngineTest {};

TEST_F(QualitySettingsTest, LevelIsTheEngineSetting) {
    EXPECT_EQ(QualitySettings::GetQualityLevel(), Engine().settings().qualityLevel);
    EXPECT_EQ(QualitySettings::names().size(), 6u);
    QualitySettings::SetQualityLevel(4);
    EXPECT_EQ(Engine().settings().qualityLevel, 4);
    // From 4 the first increase reaches 5, the last of the six levels, and the second one has no
    // further effect.
    QualitySettings::IncreaseLevel();
    QualitySettings::IncreaseLevel();
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    // Two names leave only the indexes 0 and 1, so the current level 5 drops to 1.
    QualitySettings::SetNames({"Low", "High"});
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 1);
    engine::Reset();
    EXPECT_EQ(QualitySettings::names().size(), 6u);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
}

TEST_F(QualitySettingsTest, OutOfRangeLevelIsClamped) {
    ExpectErrors();
    QualitySettings::SetQualityLevel(42);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 5);
    QualitySettings::SetQualityLevel(-1);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 0);
    // 42 became 5 and -1 became 0, with one warning for each.
    EXPECT_EQ(log.Count(engine::LogType::Warning, "does not exist"), 2u);
    // An empty list is not taken over, so there is still a level to select.
    QualitySettings::SetNames({});
    EXPECT_EQ(QualitySettings::names().size(), 6u);
}

}  // namespace
