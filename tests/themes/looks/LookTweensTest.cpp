/*
 * Checks the tween helpers directly: the text scramble as a pure function of progress, and the
 * alpha fade on the virtual clock. The fade test destroys its target midway, because a tween can
 * outlive the sprite it writes to.
 */
#include "LooksFixture.h"

#include "engine/video/SpriteRenderer.h"
#include "themes/looks/LookTweens.h"

using namespace ProjectNembra;

namespace {

class LookTweensTest : public LooksTest {};

TEST_F(LookTweensTest, ScrambleKeepsTheLengthAndDecodesFromTheFront) {
    // The pool shares no letter with WXYZ, so a scrambled position cannot pass for a decoded one.
    const std::string pool = "ABCDEFGHIK";
    struct Case {
        float p;
        size_t revealed;
    };
    // Progress times the length, rounded down, gives the decoded letters: 0.26 * 4 = 1.04 gives 1
    // and 0.99 * 4 = 3.96 gives 3. Progress above 1 stays at 4.
    for (Case c : {Case{0, 0}, Case{0.26f, 1}, Case{0.5f, 2}, Case{0.99f, 3}, Case{1, 4}, Case{1.5f, 4}}) {
        const std::string s = LookTweens::ScrambleAt("WXYZ", c.p, pool);
        ASSERT_EQ(s.size(), 4u) << c.p;
        EXPECT_EQ(s.substr(0, c.revealed), std::string("WXYZ").substr(0, c.revealed)) << c.p;
        for (size_t k = c.revealed; k < 4; ++k) EXPECT_NE(pool.find(s[k]), std::string::npos) << c.p;
    }
    EXPECT_EQ(LookTweens::ScrambleAt("", 0.5f, pool), "");
}

TEST_F(LookTweensTest, AFadeOfADestroyedSpriteStopsQuietly) {
    engine::Object* o = engine::Object::Create("Sprite");
    auto* sprite = o->AddComponent<engine::SpriteRenderer>();
    sprite->SetColor({1, 1, 1, 0});
    auto fade = LookTweens::Fade(sprite, 1, 1);
    Run(0.5f);
    EXPECT_GT(sprite->GetColor().a, 0);
    engine::Object::Destroy(o);
    // Passes the fade's planned end at 1 s, with the sprite gone since 0.5 s.
    Run(0.6f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(LookTweens::Fade(static_cast<engine::SpriteRenderer*>(nullptr), 1, 1).IsActive());
}

}  // namespace
