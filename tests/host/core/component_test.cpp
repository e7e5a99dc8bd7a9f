/*
 * Drives probe components through making, naming and freeing, and compares what they log with the
 * text expected. The fixture holds an owner O with two children, A and B; Take returns the
 * journal's log and empties it, while On runs a deed at the moment a given entry comes up, so that
 * a test can free or raise in the middle of another component's end. The collection tests reuse
 * the fixture on A's items, and the rest check class descriptions and exceptions that cross a
 * callback.
 */
#include <gtest/gtest.h>

#include "host/core/callback_boundary.h"
#include "tests/host/core/probes.h"

namespace lumora::host::probes {
namespace {

class Component : public testing::Test {
 protected:
  // The members are made before this body runs, so what their making logged is dropped here and a
  // test starts with an empty journal.
  Component() { Journal.Take(); }

  // Declared first, so destroyed last: the probes still log to it while the fixture's own Owner is
  // freed.
  TJournal Journal;
  TOwned<TProbe> Owner = CreateOwned<TProbe>(L"O");
  TWeak<TProbe> A = Create<TProbe>(Owner.Get(), L"A");
  TWeak<TProbe> B = Create<TProbe>(Owner.Get(), L"B");
};

TEST_F(Component, FreesWhatItOwnsFromTheLastToTheFirst) {
  Owner.Reset();
  // B is gone before A begins to end, so A hears of B's loss but no "B lost A" follows.
  EXPECT_EQ(Journal.Take(),
            L"O ending; B ending; O lost B; A lost B; B deleted; A ending; O lost A; A deleted; "
            L"O deleted; ");
}

TEST_F(Component, IsMissedAcrossOwners) {
  const auto stranger = CreateOwned<TProbe>(L"S");
  stranger->Peer = A;
  stranger->OnPing = {A.Get(), &TProbe::Ping};
  A->FreeNotification(*stranger);
  Owner.Reset();
  EXPECT_NE(Journal.Take().find(L"S lost A"), std::wstring::npos);
  stranger->OnPing(nullptr);
  EXPECT_EQ(Journal.Take(), L"");
  EXPECT_FALSE(stranger->Peer);
}

TEST_F(Component, AFreeNotificationKeepsNoReferenceToTheOneThatGoesFirst) {
  for (const bool listenerFirst : {true, false}) {
    const std::ptrdiff_t before = LiveLifetimes();
    {
      TOwned<TProbe> heard = CreateOwned<TProbe>(L"H");
      TOwned<TProbe> listener = CreateOwned<TProbe>(L"L");
      heard->FreeNotification(*listener);
      listener->FreeNotification(*heard);
      (listenerFirst ? listener : heard).Reset();
      // Two probes were made and one was freed, so one lifetime remains; a reference kept by
      // either notification would leave two.
      EXPECT_EQ(LiveLifetimes(), before + 1) << "listener first: " << listenerFirst;
    }
    EXPECT_EQ(LiveLifetimes(), before) << "listener first: " << listenerFirst;
  }
}

TEST_F(Component, AnyOneMayBeFreedAtAnyPointOfAnothersEnd) {
  for (const wchar_t* const point : {L"A ending", L"O lost A", L"B lost A", L"A deleted"}) {
    for (int victim = 0; victim < 3; ++victim) {
      Owner = CreateOwned<TProbe>(L"O");
      const TWeak<TProbe> all[] = {Owner.Get(), Create<TProbe>(Owner.Get(), L"A"),
                                   Create<TProbe>(Owner.Get(), L"B")};
      Journal.Take();
      Journal.On(point, [&] { TOwned(all[victim].Get()).Reset(); });
      all[1]->Free();
      EXPECT_FALSE(all[victim]);
      Owner.Reset();
      const std::wstring text = Journal.Take();
      for (const wchar_t* const end : {L"O deleted", L"A deleted", L"B deleted"}) {
        // A position below the size means the entry is there, and the same first and last position
        // means it is there once: nothing leaked, nothing deleted twice.
        EXPECT_TRUE(text.find(end) < text.size() && text.find(end) == text.rfind(end)) << text;
      }
    }
  }
}

TEST_F(Component, FreesWhatItIsGivenDuringItsOwnEnd) {
  Journal.On(L"O lost A", [&] { Create<TProbe>(A, L"Late"); });
  A->Free();
  const std::wstring text = Journal.Take();
  EXPECT_NE(text.find(L"Late deleted"), std::wstring::npos);
  EXPECT_EQ(text.find(L"A deleted"), text.rfind(L"A deleted"));
}

TEST_F(Component, FailedConstructionLeavesNothing) {
  Journal.On(L"C made", [] { throw EInvalidOperation(L"no"); });
  EXPECT_THROW(Create<TProbe>(Owner.Get(), L"C"), EInvalidOperation);
  EXPECT_TRUE(Journal.Take().ends_with(L"C deleted; "));
  EXPECT_EQ(Owner->GetComponents().size(), 2U);
}

TEST_F(Component, APinPutsOffOnlyTheDeletion) {
  {
    // A frees itself inside its own handler. Weak pointers to it are null at once and the others
    // are told, but the object stays in memory until this scope ends.
    const TPin pin(*A);
    A->OnPing = [&](TObject*) { A->Free(); };
    A->OnPing(A);
    EXPECT_FALSE(A);
    EXPECT_EQ(Journal.Take(), L"A ending; O lost A; B lost A; ");
  }
  EXPECT_EQ(Journal.Take(), L"A deleted; ");
}

TEST_F(Component, RefusesBadNames) {
  // The first differs from the sibling B only in case, the second starts with a digit and the
  // third holds a space.
  for (const wchar_t* const name : {L"b", L"1x", L"a b"}) {
    EXPECT_THROW(A->SetName(name), EComponentError);
  }
  EXPECT_EQ(Owner->FindComponent(L"a"), A.Get());
}

TEST(ClassTable, RepublishingAmendsOnlyTheDescendant) {
  struct TDerived : TProbe {};
  const auto type = DescribeClass<TDerived, TProbe>(
      L"TDerived", {RepublishAll(L"Spare"), Republish(L"Level").Default(7)});
  EXPECT_EQ(type.GetProperties().back().Name, L"Spare");
  // Level keeps its inherited place, index 2, with the new default of 7, while Spare is added at
  // the end.
  EXPECT_EQ(type.GetProperties()[2].DefaultValue, 7);
  EXPECT_EQ(TProbe::Class().FindProperty(L"level")->DefaultValue, 0);
  EXPECT_FALSE(TProbe::Class().FindProperty(L"Spare"));
  EXPECT_THROW((DescribeClass<TDerived, TProbe>(L"T", {Republish(L"No")})), EInvalidOperation);
}

// A class whose description says when it is made.
class TDescribedLate : public TComponent {
  LU_CLASS
 public:
  static inline bool Described = false;
};

const TClassInfo& TDescribedLate::Class() {
  static const auto info = [] {
    TDescribedLate::Described = true;
    return DescribeClass<TDescribedLate, TComponent>(L"TDescribedLate");
  }();
  return info;
}

TEST(ClassTable, AComponentsClassIsDescribedByTheTimeItIsMade) {
  ASSERT_FALSE(TDescribedLate::Described);
  const TOwned<TDescribedLate> component = CreateOwned<TDescribedLate>();
  EXPECT_TRUE(TDescribedLate::Described);
}

TEST(CallbackBoundary, CarriesAnExceptionRoundTheCall) {
  bool finished = false;
  const auto call = [&] {
    // The exception stops here, so the lines after it still run; CarryExceptions raises it again
    // once the call has returned.
    GuardCallback([] { throw EListError(L"inner"); });
    return finished = true;
  };
  EXPECT_THROW(CarryExceptions(call), EListError);
  EXPECT_TRUE(finished);
}

class Collection : public Component {
 protected:
  TProbeItems& Items = A->GetItems();
};

TEST_F(Collection, UpdatesOnlyWhenItemsAreWholeOrGone) {
  Items.Add();
  Items.Insert(0);
  Items.Delete(1);
  EXPECT_THROW(Items.Insert(2), EListError);
  // The number after "update" is the count and the others are indexes. Insert(2) on one item is
  // refused before anything is logged.
  EXPECT_EQ(Journal.Take(), L"made 0; update 1; made 0; update 2; ending 1; update 1; ");
  Journal.On(L"made 1", [] { throw EInvalidOperation(L"no"); });
  EXPECT_THROW(Items.Add(), EInvalidOperation);
  EXPECT_EQ(Items.GetCount(), 1);
  A->Free();
  EXPECT_TRUE(Journal.Take().ends_with(L"A deleted; ending -1; "));
}

TEST_F(Collection, AssignsInOneUpdate) {
  B->GetItems().Add()->Value = 4;
  Items.Add();
  Journal.Take();
  Items.Assign(B->GetItems());
  Items.Assign(Items);
  EXPECT_THROW(Items.Assign(*B), EConvertError);
  // Assigning the collection to itself, or from something that is no collection, adds no entry.
  EXPECT_EQ(Journal.Take(), L"ending 0; made 0; update 1; ");
  EXPECT_EQ(Items[0].Value, 4);
}

TEST_F(Collection, ItsOwnerMayBeFreedAtAnyPoint) {
  // The first two points come up in the second Add, the last two in Clear, which is why the probe
  // is tested between the calls.
  for (const wchar_t* const point : {L"made 1", L"update 2", L"ending 1", L"update 0"}) {
    const TWeak probe(Create<TProbe>(Owner.Get()));
    const TWeak item(probe->GetItems().Add());
    Journal.On(point, [&] { probe->Free(); });
    probe->GetItems().Add();
    if (probe) probe->GetItems().Clear();
    EXPECT_FALSE(probe || item) << point;
  }
}

}  // namespace
}  // namespace lumora::host::probes
