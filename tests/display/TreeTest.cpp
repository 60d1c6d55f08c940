/*
 * Builds small display trees on a test stage and checks how transforms, stage notices, removal,
 * lifetime and deferred validation behave. The fixture holds one listener and one list of notices,
 * which `record` fills in the order the events arrive. Time moves only through `step` and
 * `clock.advance`, so what is put off to the end of a turn or to the next frame can be checked on
 * both sides of it.
 */
#include "platform/display/Quad.h"
#include "support/TestStage.h"

#include <gmock/gmock.h>

using namespace platform;

namespace {

struct Tree : testing::Test, support::TestStage {
    Object listener;
    std::vector<std::string> notices;

    void record(DisplayObject& object, const std::string& name)
    {
        object.on(StageEvent::ADDED_TO_STAGE, listener, [=, this] { notices.push_back("+" + name); });
        // The leaving notice must come while the object still has its stage; if it came after,
        // "too late" would stand in the list instead of the name.
        object.on(StageEvent::REMOVED_FROM_STAGE, listener,
                  [=, this, &object] { notices.push_back(object.stage() ? "-" + name : "too late"); });
    }
};

struct Layout : Container {
    int runs = 0;
    void validate() override { ++runs; }
};

} // namespace

TEST_F(Tree, BoundsAndPointsFollowTheTransforms)
{
    const auto group = stage.add<Container>();
    group->set_position(100, 50);
    group->set_scale(2);
    group->add<Container>()->set_position(-500, -500);
    const auto quad = group->add<Quad>(10, 20);
    quad->set_position(5, 5);
    quad->set_scale(-1, 1);

    // Mirrored about x = 5, the quad spans -5 to 5 and 5 to 25 in the group; doubled and moved by
    // (100, 50), that is 90 to 110 and 60 to 100. The empty container at -500 adds nothing.
    EXPECT_EQ(group->bounds(), (Rect{90, 60, 20, 40}));
    EXPECT_EQ(quad->local_to_global({10, 20}), (Vec2{90, 100}));
    EXPECT_EQ(quad->global_to_local({90, 100}), (Vec2{10, 20}));
    EXPECT_EQ(quad->bounds_in(*stage.add<Container>()), group->bounds());

    group->set_width(5);
    EXPECT_EQ(group->scale_x(), 0.5);
    quad->set_height(7);
    EXPECT_EQ(group->height(), 14);
}

TEST_F(Tree, StageNoticesReachEverythingInsideOnce)
{
    const auto group = std::make_shared<Container>();
    record(*group, "group");
    record(*group->add<Container>(), "old");
    group->on(StageEvent::ADDED_TO_STAGE, listener, [&] {
        const auto late = std::make_shared<Container>();
        record(*late, "late");
        // The group is on the stage by now, so "late" gets its notice at once, ahead of "old", and
        // the walk in progress must not notify it again.
        group->add_child(late);
    });

    stage.add_child(group);
    stage.add_child(group);
    group->remove_from_parent();

    EXPECT_THAT(notices, testing::ElementsAre("+group", "+late", "+old", "-group", "-old", "-late"));
    EXPECT_EQ(group->children()[0]->stage(), nullptr);
}

TEST_F(Tree, ListenersMayRemoveOrMoveTheObjectThatIsLeaving)
{
    const auto shelter = stage.add<Container>();
    const auto removed = stage.add<Container>();
    const auto moved = stage.add<Container>();
    removed->on(StageEvent::REMOVED_FROM_STAGE, listener, [&] { removed->remove_from_parent(); });
    // The listener gives the object a new parent in the middle of its removal, and the removal
    // must not then undo that.
    moved->on(StageEvent::REMOVED_FROM_STAGE, listener, [&] { shelter->add_child(moved); });

    removed->remove_from_parent();
    moved->remove_from_parent();

    EXPECT_EQ(stage.child_count(), 1);
    EXPECT_EQ(moved->parent(), shelter.get());
    EXPECT_EQ(moved->stage(), &stage);
}

TEST_F(Tree, ARemovedObjectLivesToTheEndOfTheTurn)
{
    const std::weak_ptr<Container> group = stage.add<Container>();
    const auto survivor = group.lock()->add<Quad>(1, 1);

    group.lock()->remove_from_parent();
    EXPECT_FALSE(group.expired());
    step();
    EXPECT_TRUE(group.expired());
    EXPECT_EQ(survivor->parent(), nullptr);
}

TEST_F(Tree, InvalidationsAreGatheredUntilTheNextFrame)
{
    const auto layout = std::make_shared<Layout>();
    layout->invalidate();
    layout->invalidate();
    stage.add<Container>()->add_child(layout);
    EXPECT_EQ(layout->runs, 0);

    clock.advance(100);
    EXPECT_EQ(layout->runs, 1);
}
