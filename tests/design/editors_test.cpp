/*
 * Tests the property and component editors that the package registers, working them as a designer
 * would. The fixture registers the editors for each test and takes them back afterwards. Tests ask
 * for an editor by property name, read or set its value or open its dialog, and then compare the
 * recording designer's count of modifications.
 */
#include "controls/lu_controls.h"
#include "controls/lu_pngimagelist.h"
#include "design/lu_reg.h"
#include "engine/lu_ani.h"
#include "host/core/form_reader.h"
#include "host/core/form_writer.h"
#include "host/design/design_registry.h"
#include "host/ui/screen.h"
#include "tests/design/design_fixture.h"
#include "tests/packages/package_caches.h"
#include "tests/support/leak_check.h"

namespace lumora::test {
namespace {

using testing::ElementsAre;

// The design registry's lists keep their room once the editors have been registered.
const bool RegistryCaches = FillCachesBefore("Editors", [] {
  Register();
  RestartPackage();
});

class Editors : public TDesignFixture {
 protected:
  Editors() { Register(); }
  ~Editors() override {
    // The form and its components go before the package restarts, while the designer they refer to
    // still exists.
    Form.Reset();
    RestartPackage();  // Which takes the editors back.
  }

  std::unique_ptr<TPropertyEditor> EditorFor(const std::vector<TPersistent*>& objects,
                                             std::wstring_view name) {
    // The property is looked up in the first object, so the list must not be empty and the name
    // must exist there.
    return CreatePropertyEditor(&Designer, *objects[0]->ClassType().FindProperty(name), objects);
  }

  static std::vector<std::wstring> ValuesOf(const TPropertyEditor& editor) {
    std::vector<std::wstring> values;
    editor.GetValues([&](const std::wstring& value) { values.push_back(value); });
    return values;
  }

  /// Opens the editor's dialog, works it with `use`, closes it, and gives its caption.
  static std::wstring Open(
      TPropertyEditor& editor, const std::function<void()>& use = [] {}) {
    std::wstring caption;
    // Edit does not return until its dialog closes, so the work on the dialog is queued
    // beforehand. The newest form on the screen is taken to be that dialog.
    Later([&] {
      TCustomForm& dialog = *Screen().GetForms().back();
      caption = dialog.GetCaption();
      use();
      dialog.Close();
    });
    editor.Edit();
    return caption;
  }
};

TEST_F(Editors, TheEffectRowOpensTheAnimationEditorForOneAnimation) {
  auto* const animation = Create<TluAnimation>(Form.Get());
  animation->SetName(L"Animation");
  // With two animations selected, Edit must open nothing. No closing step is queued here, so a
  // dialog would block the test.
  EditorFor({animation, Create<TluAnimation>(Form.Get())}, L"Effect")->Edit();
  EXPECT_EQ(Designer.Modifications, 0);

  const auto editor = EditorFor({animation}, L"Effect");
  EXPECT_TRUE(editor->GetAttributes().Contains(paReadOnly));
  EXPECT_EQ(Open(*editor, [] { PressKey(VK_DOWN); }), L"Animation editor");
  EXPECT_EQ(editor->GetValue(), SBitmap);
  EXPECT_EQ(Designer.Modifications, 1);
  // Writing the form and reading it back shows that the chosen effect is stored and not just
  // displayed.
  const TOwned copy(CreateComponentFromText(WriteComponent(*Form), nullptr));
  EXPECT_EQ(dynamic_cast<TluAnimation&>(*copy->FindComponent(L"Animation")).GetEffect(), SBitmap);
}

TEST_F(Editors, ThePngRowOfBothKindsOfItemOpensThePngEditor) {
  const std::vector<TluCustomPngImageItem*> items = {
      Create<TluPngImageList>(Form.Get())->GetPngImages().Add(),
      Create<TluPngImageStorage>(Form.Get())->GetPngImages().Add()};
  for (TluCustomPngImageItem* const item : items) {
    const auto editor = EditorFor({item}, L"PngImage");
    EXPECT_EQ(editor->GetValue(), L"(none)");
    item->GetPngImage().Assign(TBitmap(2, 2));
    EXPECT_EQ(editor->GetValue(), L"PNG image");
    EXPECT_EQ(Open(*editor), L"PngImage Editor");
  }
  // One modification for each dialog, although it was closed without a change. Assigning the image
  // directly is not counted.
  EXPECT_EQ(Designer.Modifications, 2);
}

TEST_F(Editors, ThePagesRowOpensItsDialogAndLosesNoPageWhenCleared) {
  auto* const notebook = Add<TluNoteBook>({0, 0, 100, 100});
  const auto editor = EditorFor({notebook}, L"Pages");
  // An empty value, as when the row's text is deleted, must leave the notebook's one page alone.
  editor->SetValue({});
  EXPECT_EQ(editor->GetValue(), L"(Pages)");
  EXPECT_EQ(notebook->GetPages().GetCount(), 1);
  EXPECT_EQ(Open(*editor), L"Pages");
}

TEST_F(Editors, AViewersVerbsAndValueListConcernOnlyItsOwnPages) {
  auto* const viewer = Add<TluPageViewer>({0, 0, 100, 100});
  auto* const other = Add<TluPageViewer>({100, 0, 200, 100});
  const auto verbs = CreateComponentEditor(&Designer, *viewer);
  EXPECT_THAT((std::array{verbs->GetVerb(0), verbs->GetVerb(1), verbs->GetVerb(2)}),
              ElementsAre(L"New page", L"Delete page", L""));
  // The viewer has no page yet, so there is nothing to delete, but the verb still reports one
  // modification.
  verbs->ExecuteVerb(1);
  EXPECT_EQ(Designer.Modifications, 1);
  verbs->ExecuteVerb(0);
  CreateComponentEditor(&Designer, *other)->ExecuteVerb(0);
  // A page's own editor adds the new page to the viewer that holds it. Names are unique across the
  // form and the other viewer took number 2, so this page is number 3.
  CreateComponentEditor(&Designer, *viewer->GetActivePage())->ExecuteVerb(0);

  const auto activePage = EditorFor({viewer}, L"ActivePage");
  EXPECT_THAT(ValuesOf(*activePage), ElementsAre(L"luPageViewerPage1", L"luPageViewerPage3"));
  activePage->SetValue(L"luPageViewerPage1");
  // Deleting the active page hands that role to the one left.
  CreateComponentEditor(&Designer, *viewer->GetActivePage())->ExecuteVerb(1);
  EXPECT_THAT(ValuesOf(*activePage), ElementsAre(L"luPageViewerPage3"));
  EXPECT_EQ(activePage->GetValue(), L"luPageViewerPage3");
}

TEST_F(Editors, TheHostsOwnEditorsTakeWhatTheyShowAndRefuseTheRest) {
  auto* const panel = Add<TluPanel>({0, 0, 100, 100});
  Create<TluAnimation>(Form.Get())->SetName(L"Fade");
  const struct {
    const wchar_t *Property, *Good, *Bad;
  } cases[] = {
      {L"Width", L"77", L"wide"},
      {L"BGDrawType", L"luBGStretch", L"9"},
      {L"Color", L"$00123456", L"clNothing"},
      {L"Anchors", L"[akTop, akRight]", L"[akTop, 40]"},
      {L"Animation", L"Fade", L"Nobody"},
  };
  for (const auto& [property, good, bad] : cases) {
    const auto editor = EditorFor({panel}, property);
    editor->SetValue(good);
    EXPECT_THROW(editor->SetValue(bad), EConvertError) << property;
    // The good texts are spelled as the editor writes them, so reading one back also shows that
    // the refused value changed nothing.
    EXPECT_EQ(editor->GetValue(), good);
  }
  // One modification for each accepted value and none for a refused one.
  EXPECT_EQ(Designer.Modifications, std::ssize(cases));
}

}  // namespace
}  // namespace lumora::test
