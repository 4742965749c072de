// Start-up: the command line, the start language and the splash window.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "app/StartOptions.h"
#include "app/frmSplash.h"

namespace vrt {
namespace {

TEST(StartOptions, CommandLine) {
    // Both the "--option value" and the "--option=value" forms are accepted in one list, with no
    // error.
    const StartOptions all = ParseStartOptions(
        {"--no-splash", "--service", "--language", "zh", "--virtual-radio=/tmp/radio.img"});
    EXPECT_TRUE(all.Error.isEmpty());
    EXPECT_TRUE(all.NoSplash);
    EXPECT_TRUE(all.Service);
    EXPECT_EQ(all.ForcedLanguage, Chinese);
    EXPECT_TRUE(all.VirtualRadio);
    EXPECT_EQ(all.VirtualRadioImage, QStringLiteral("/tmp/radio.img"));

    // --virtual-radio without a value sets the flag and leaves the image path empty.
    const StartOptions plain = ParseStartOptions({"--virtual-radio", "--language=en"});
    EXPECT_TRUE(plain.VirtualRadio);
    EXPECT_TRUE(plain.VirtualRadioImage.isEmpty());
    EXPECT_EQ(plain.ForcedLanguage, English);

    // Each list must set Error: an unknown language, a missing value, an empty value after "=",
    // and an unknown option.
    for (const QStringList& refused : {QStringList{"--language", "fr"}, QStringList{"--language"},
                                       QStringList{"--virtual-radio="}, QStringList{"--frobnicate"}})
        EXPECT_FALSE(ParseStartOptions(refused).Error.isEmpty()) << refused.join(' ').toStdString();
}

TEST(StartOptions, LanguageFromTheSystemLocaleUnlessGiven) {
    // Only Chinese in China gives Chinese; Chinese in Taiwan or Singapore falls back to English.
    const struct {
        QLocale Locale;
        Language Expected;
    } cases[] = {
        {QLocale(QLocale::Chinese, QLocale::China), Chinese},
        {QLocale(QLocale::English, QLocale::UnitedStates), English},
        {QLocale(QLocale::Chinese, QLocale::Taiwan), English},
        {QLocale(QLocale::Chinese, QLocale::Singapore), English},
    };
    for (const auto& c : cases) EXPECT_EQ(StartLanguageOf({}, c.Locale), c.Expected) << c.Locale.name().toStdString();
    StartOptions forced;
    forced.ForcedLanguage = English;
    // A forced language wins over the locale.
    EXPECT_EQ(StartLanguageOf(forced, QLocale(QLocale::Chinese, QLocale::China)), English);
}

TEST(Splash, AClickEndsItAtOnce) {
    EXPECT_TRUE(frmSplash::PictureFile(Chinese).endsWith(QStringLiteral("StartC.jpg")));
    EXPECT_TRUE(frmSplash::PictureFile(English).endsWith(QStringLiteral("StartE.jpg")));
    Texts texts;
    // Made on the heap and never deleted here: after a click the splash deletes itself, and the
    // QPointer turns null when it does.
    auto* splash = new frmSplash(texts);
    QSignalSpy finished(splash, &frmSplash::Finished);
    QPointer<frmSplash> alive(splash);
    splash->show();
    QTest::mouseClick(splash, Qt::LeftButton);
    // One click emits Finished exactly once, and the window must be gone within a second.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 1000));
}

}  // namespace
}  // namespace vrt
