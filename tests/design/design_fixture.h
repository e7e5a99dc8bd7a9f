/*
 * Puts a test's form into design mode under a designer that records changes and selections, so
 * that tests can count what an editor reported. The designer attaches itself to the form when it
 * is built, which is why the fixture needs its form first.
 */
#pragma once

#include "host/design/designer.h"
#include "tests/support/form_fixture.h"

namespace lumora::test {

/// A designer that only notes what it is told.
class TRecordingDesigner : public host::IDesigner {
 public:
  explicit TRecordingDesigner(host::TCustomForm& form) : FForm(&form) {
    form.SetDesigning(true);
    form.SetDesigner(this);
  }

  host::TComponent* GetRoot() const override { return FForm; }
  void Modified() override { ++Modifications; }
  void SelectComponent(host::TPersistent* object) override { Selections.push_back(object); }
  std::wstring UniqueName(std::wstring_view className) override {
    for (int number = 1;; ++number) {
      // Drops the leading letter of the class name, so TluPanel gives luPanel1, or luPanel2 if
      // that is taken. An empty class name would throw.
      std::wstring name = std::wstring(className.substr(1)) + std::to_wstring(number);
      if (!FForm->FindComponent(name)) return name;
    }
  }

  int Modifications = 0;
  std::vector<host::TPersistent*> Selections;

 private:
  host::TWeak<host::TCustomForm> FForm;
};

/// A test whose form lies in a designer.
class TDesignFixture : public TFormFixture {
 protected:
  TRecordingDesigner Designer{*Form};
};

}  // namespace lumora::test
