#include "engine/matchkey.h"

#include <gtest/gtest.h>

#include <string>

using namespace quillora;

namespace {

TEST(MatchKey, ForgivesWhatUsersTypeDifferently)
{
    struct Case
    {
        const char *typed;
        const char *key;
    };
    const Case cases[] = {
        {"Kathy", "kathy"}, {" Kathy\t", "kathy"}, // trimmed
        {"KATHY", "kathy"},                        // case-folded
        {"José", "jose"},                          // é precomposed
        {"Jose\u0301", "jose"},                    // e + combining acute, as some keyboards send it
        {"ZOË", "zoe"},                            // a mark on a capital
        {"Kāwika", "kawika"},                      // the kahakō
        {"KĀWIKA", "kawika"},                      //
        {"Ka\u0304wika", "kawika"},                // a + combining macron
        {"ʻIolani", "iolani"},                     // the ʻokina
        {"'Iolani", "iolani"},                     // and each character typed for it
        {"‘Iolani", "iolani"},                     //
        {"’Iolani", "iolani"},                     //
        {"`Iolani", "iolani"},                     //
        {"ʼIolani", "iolani"},                     //
        {"Hauʻoli", "hauoli"},                     // inside a word too
        {"Mary Ann", "mary ann"},                  // one space between words stays
        {" Mary \t  Ann ", "mary ann"},            // runs of white space are one
        {"Mary\u00A0Ann", "mary ann"},             // and so is a no-break space
        {"Mary-Ann", "mary-ann"},                  // a hyphen is part of the name
        {"Øyvind", "øyvind"},                      // no decomposition: the letter stays
        {"ＫＡＴＨＹ", "ｋａｔｈｙ"},              // case-folded, not made ASCII
        {"", ""},                                  //
        {" \t ", ""},                              //
        {"'", ""},                                 // nothing but an ʻokina
        {"Ka\xFFthy", "ka\xFFthy"},                // an invalid byte stays where it was
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(text::matchKey(c.typed), c.key);
    }
}

TEST(WithoutMarks, DropsTheMarksAndKeepsEverythingElse)
{
    struct Case
    {
        const char *text;
        const char *plain;
    };
    const Case cases[] = {
        {"José", "Jose"},
        {"Jose\u0301", "Jose"},
        {" Kāwika ", "Kawika"},
        {"ʻIolani", "ʻIolani"}, // the ʻokina is a letter, not a mark
        {"O'Neil", "O'Neil"},
        {"Øyvind", "Øyvind"},
        {"Ka\xFFthy", "Ka\xFFthy"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(text::withoutMarks(c.text), c.plain);
    }
}

} // namespace
