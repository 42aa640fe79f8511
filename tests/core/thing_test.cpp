// Reference counting through holders, the on-heap flag and the fatal reports of the root class.
#include <gtest/gtest.h>

#include "ZString.h"
#include "ZThing.h"
#include "report_log.h"

namespace {

// Counts destructions so tests can see exactly when an object dies.
struct Tracked : ZThing {
    // The counter belongs to the caller and must outlive the object, because the destructor writes
    // through the pointer.
    explicit Tracked(int* deaths) : deaths(deaths) {}
    ~Tracked() override { ++*deaths; }
    int* deaths;
    ZString member;  // a member of a heap object is not itself on the heap
};

TEST(ZThing, HeapObjectsKnowTheyAreOnTheHeapAndTheirMembersDoNot) {
    int deaths = 0;
    auto* t = new Tracked(&deaths);
    EXPECT_TRUE(t->isOnHeap());
    EXPECT_EQ(t->getRefCount(), 1);
    EXPECT_FALSE(t->member.isOnHeap());
    EXPECT_EQ(ZThing::lastAllocated(), nullptr);  // claimed by the constructor
    ZString local("x");
    EXPECT_FALSE(local.isOnHeap());
    delete t;
    EXPECT_EQ(deaths, 1);
}

TEST(ZThing, HoldersKeepAnObjectAliveUntilTheLastLetsGo) {
    int deaths = 0;
    auto* t = new Tracked(&deaths);
    ZThing* first = ZThing::assign(t);
    ZThing* second = ZThing::assign(t);
    EXPECT_EQ(first, t);
    // The count is 1 from creation plus 1 for each of the two holders.
    EXPECT_EQ(t->getRefCount(), 3);
    // unassign returns null, so storing its result clears the holder's own pointer.
    first = ZThing::unassign(first);
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(deaths, 0);
    EXPECT_EQ(t->getRefCount(), 2);
    second = ZThing::unassign(second);
    // Letting go at a count of 2 destroys the object. The 1 from creation does not keep it alive
    // once the last holder is gone.
    EXPECT_EQ(deaths, 1);
}

TEST(ZThing, AssignThenUnassignOfAFreshObjectDestroysIt) {
    int deaths = 0;
    // assign hands back the pointer with its own type, so a new object can be created and held in
    // one expression.
    Tracked* t = ZThing::assign(new Tracked(&deaths));
    t = ZThing::unassign(t);
    EXPECT_EQ(t, nullptr);
    EXPECT_EQ(deaths, 1);
}

TEST(ZThing, UnassignOfNullReportsNothing) {
    ReportLog log;
    // Letting go of nothing is allowed, whereas assigning null is a fatal error in the death test
    // below.
    EXPECT_EQ(ZThing::unassign(static_cast<ZThing*>(nullptr)), nullptr);
    EXPECT_TRUE(log.empty());
}

TEST(ZThing, DeletingALocalObjectOnlyWarns) {
    ReportLog log;
    int deaths = 0;
    alignas(Tracked) unsigned char storage[sizeof(Tracked)];
    auto* t = new (storage) Tracked(&deaths);  // placement: not from the allocation operator
    EXPECT_FALSE(t->isOnHeap());
    // The destructor still runs, so deaths becomes 1, but the memory is a local array that must
    // not be handed back to the heap.
    delete t;
    EXPECT_EQ(deaths, 1);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "ZThing::operator delete: Warning! Object Not On Heap!");
}

TEST(ZThing, DeletingNullWarns) {
    ReportLog log;
    // The operator is called by hand because a delete expression on a null pointer need not call
    // it at all.
    ZThing::operator delete (nullptr, std::destroying_delete_t{});
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0], "ZThing::operator delete: Warning! P==NULL!");
}

using ZThingDeathTest = ::testing::Test;

TEST_F(ZThingDeathTest, FatalReportsEndTheProcessWithExitCodeZero) {
    // A local object would vanish at the end of its scope whatever its count says, so holding one
    // is refused outright.
    EXPECT_EXIT(
        {
            ZString local("on the stack");
            ZThing::assign(&local);
        },
        ::testing::ExitedWithCode(0), "error box: ZThing::assign: Source Not On Heap\\.");
    EXPECT_EXIT(ZThing::assign(static_cast<ZThing*>(nullptr)), ::testing::ExitedWithCode(0),
                "error box: ZThing::assign: Source == NULL\\.");
    EXPECT_EXIT(
        {
            int deaths = 0;
            auto* t = new Tracked(&deaths);
            ZThing* holder = ZThing::assign(t);
            delete t;  // destroyed, but the holder still shares the block
            ZThing::unassign(holder);
        },
        ::testing::ExitedWithCode(0),
        "error box: ZThing::unassign: Fatal Error! Reference Count Negative!");
}

}  // namespace
