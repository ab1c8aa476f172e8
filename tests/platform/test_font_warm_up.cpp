#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include "platform/font_warm_up.h"

using namespace qm;

// After the warm-up the configuration Qt takes holds the program's fonts; waiting twice, or not at
// all before it ends, is safe.
TEST(FontWarmUp, LeavesTheProgramsFontsListedAndEndsCleanly)
{
    {
        FontConfigWarmUp fonts;
        fonts.join();
        fonts.join();
        FcConfig* config = FcConfigGetCurrent();
        ASSERT_NE(config, nullptr);
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Noto Serif CJK SC"));
        FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
        FcFontSet* found = FcFontList(config, pattern, family);
        ASSERT_NE(found, nullptr);
        EXPECT_GT(found->nfont, 0);
        FcFontSetDestroy(found);
        FcObjectSetDestroy(family);
        FcPatternDestroy(pattern);
    }
    FontConfigWarmUp unwaited;  // its thread is waited for as it goes
}
