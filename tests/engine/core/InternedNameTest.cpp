/*
 * Checks that names with equal text share one stored string and that this string does not depend
 * on the text a name was built from. Sharing is tested by comparing the addresses that str()
 * returns.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/core/InternedName.h"

namespace skyrun::test {
namespace {

TEST(InternedNameTest, EqualTextsShareOneCopyAndDifferentOnesDoNot) {
    std::string text = "Projectile/Bullet with a long name";
    const InternedName fromString(text);
    const InternedName fromLiteral("Projectile/Bullet with a long name");
    const InternedName other("Projectile/Missile with a long name");
    EXPECT_EQ(&fromString.str(), &fromLiteral.str());
    EXPECT_NE(&fromString.str(), &other.str());
    // The name never points into the text it was made from.
    text.assign(text.size(), 'x');
    EXPECT_EQ(fromString.str(), "Projectile/Bullet with a long name");
}

TEST(InternedNameTest, AStoredNameOutlivesTheTemporaryItWasMadeFrom) {
    // The joined string dies at the end of this statement, so the later checks read the name's own
    // copy.
    const InternedName kept(std::string("enemies/") + "projectile_bullet_long_art");
    EXPECT_EQ(kept.str(), "enemies/projectile_bullet_long_art");
    EXPECT_TRUE(kept == "enemies/projectile_bullet_long_art");
    EXPECT_FALSE(kept == "enemies/projectile_bullet");
}

TEST(InternedNameTest, TheDefaultIsEmptyAndNamesPrintAsTheirText) {
    const InternedName none;
    EXPECT_TRUE(none.empty());
    // A default name and one made from an empty text lead to the same stored string.
    EXPECT_EQ(&none.str(), &InternedName("").str());
    std::ostringstream out;
    out << InternedName("Shell");
    EXPECT_EQ(out.str(), "Shell");
}

}  // namespace
}  // namespace skyrun::test
