// The file chooser answered from a script: what a module set is recorded, each dialog
// takes the next answer, and the chosen file comes back as a file path of the files area.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "PNFC/Strings/TXString.h"
#include "planora/contract/Interfaces.h"
#include "planora/standin/FileChooser.h"
#include "planora/standin/tests/RunFolderFixture.h"

namespace {

using Planora::IHostFileChooser;
using Planora::IHostFilePath;
using standin::ChooserDialog;
using standin::kChooserCancelled;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture takes one chooser per test from the host that RunFolderTest sets up.
// host_.FileChooser() holds the answer queue and the record of every dialog, and the tests read
// that record to check what the chooser was told.
class FileChooserTest : public RunFolderTest {
 protected:
  void SetUp() override {
    RunFolderTest::SetUp();
    // This runs after the base SetUp because Query needs the host the base builds. The reference
    // it returns is given back in TearDown.
    chooser_ = Query<IHostFileChooser>(Planora::IID_IHostFileChooser);
  }
  void TearDown() override {
    // The chooser is released before the base TearDown, while the host that made it is still set
    // up.
    chooser_->ops->release(chooser_);
    RunFolderTest::TearDown();
  }

  // The settings of a save dialog for a layout, as an export makes them.
  void SetUpSaveDialog() {
    const auto& ops = *chooser_->ops;
    EXPECT_EQ(ops.setDefaultName(chooser_, TXString("Demo")), 0);
    EXPECT_EQ(ops.setDefaultExtension(chooser_, TXString("xml")), 0);
    EXPECT_EQ(ops.setTitle(chooser_, TXString("Export the layout")), 0);
    EXPECT_EQ(ops.addFilter(chooser_, TXString("xml"), TXString("XML files")), 0);
    EXPECT_EQ(ops.selector15(chooser_), 0);
    EXPECT_EQ(ops.selector19(chooser_, 0), 0);
  }

  // The chosen file, or null when there is none.
  IHostFilePath* Chosen(int32_t expectedAnswer) {
    // The pointer starts as a non-null value that is no file path. When a caller expects null
    // back, that proves getChosenFile wrote null and did not leave the pointer untouched. A
    // non-null result is a reference the caller must release.
    IHostFilePath* file = reinterpret_cast<IHostFilePath*>(this);  // never left as it was
    EXPECT_EQ(chooser_->ops->getChosenFile(chooser_, 0, &file), expectedAnswer);
    return file;
  }

  // This is null until SetUp and is owned by the fixture.
  IHostFileChooser* chooser_ = nullptr;
};

TEST_F(FileChooserTest, ASaveDialogTakesTheScriptedFileAndRecordsItsSettings) {
  // The answer is queued before the dialog runs, so the dialog takes it instead of finding the
  // queue empty.
  host_.FileChooser().QueueFile(folder_ / "exports" / "Demo.xml");
  SetUpSaveDialog();
  ASSERT_EQ(chooser_->ops->runSaveDialog(chooser_), 0);

  // Exactly one dialog is recorded, and it holds every setting made before the run.
  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 1u);
  const ChooserDialog& dialog = host_.FileChooser().Dialogs()[0];
  EXPECT_TRUE(dialog.forSaving);
  // answeredByScript is true because a queued answer was there to take. The cancel test shows it
  // false when the queue was empty.
  EXPECT_TRUE(dialog.answeredByScript);
  EXPECT_EQ(dialog.settings.title, "Export the layout");
  EXPECT_EQ(dialog.settings.defaultName, "Demo");
  EXPECT_EQ(dialog.settings.defaultExtension, "xml");
  ASSERT_EQ(dialog.settings.filters.size(), 1u);
  EXPECT_EQ(dialog.settings.filters[0].extensions, "xml");
  EXPECT_EQ(dialog.settings.filters[0].label, "XML files");
  // Operations are kept in call order, and 21 is the save run itself. The refusal test shows that
  // refusing 21 stops runSaveDialog.
  EXPECT_THAT(dialog.settings.operations, ElementsAre(5, 6, 3, 17, 15, 19, 21));
  // selector19 was called with 0, and the dialog keeps that argument.
  EXPECT_EQ(dialog.settings.selector19Argument, 0);

  // Chosen(0) hands over a reference that outlives the dialog, so the test releases it below.
  IHostFilePath* file = Chosen(0);
  ASSERT_NE(file, nullptr);
  TXString path;
  EXPECT_EQ(file->ops->getFullPath(file, &path), 0);
  // The chosen path comes back in lexically normal form, so the expectation is normalized the same
  // way before the strings are compared.
  EXPECT_EQ(Text(path), (folder_ / "exports" / "Demo.xml").lexically_normal().string());
  file->ops->release(file);
}

TEST_F(FileChooserTest, ACancelledOrUnscriptedDialogChoosesNothing) {
  // Only one cancel is queued while two dialogs run. The open dialog takes the cancel; the save
  // dialog finds the queue empty and also answers kChooserCancelled.
  host_.FileChooser().QueueCancel();
  EXPECT_EQ(chooser_->ops->runOpenDialog(chooser_), kChooserCancelled);
  // After a cancel, getChosenFile answers kChooserCancelled and writes null.
  EXPECT_EQ(Chosen(kChooserCancelled), nullptr);

  EXPECT_EQ(chooser_->ops->runSaveDialog(chooser_), kChooserCancelled);
  EXPECT_EQ(Chosen(kChooserCancelled), nullptr);

  ASSERT_EQ(host_.FileChooser().Dialogs().size(), 2u);
  EXPECT_FALSE(host_.FileChooser().Dialogs()[0].forSaving);
  EXPECT_TRUE(host_.FileChooser().Dialogs()[0].answeredByScript);
  // The second dialog ran with nothing queued, so it is recorded as not answered by the script.
  EXPECT_FALSE(host_.FileChooser().Dialogs()[1].answeredByScript);
}

TEST_F(FileChooserTest, AnswersAreTakenInTheOrderTheyWereQueuedAndEachDialogHasItsOwn) {
  // Three answers are queued and taken first in, first out: a file, a cancel, then another file.
  host_.FileChooser().QueueFile(folder_ / "first.xml");
  host_.FileChooser().QueueCancel();
  host_.FileChooser().QueueFile(folder_ / "third.pls");

  EXPECT_EQ(chooser_->ops->runOpenDialog(chooser_), 0);
  // This reference is kept across the later dialogs and released at the end. A later cancel does
  // not take back a file already handed out.
  IHostFilePath* first = Chosen(0);
  EXPECT_EQ(chooser_->ops->runOpenDialog(chooser_), kChooserCancelled);
  // The cancel clears the chooser's own chosen file, so asking again gives null rather than
  // first.xml.
  EXPECT_EQ(Chosen(kChooserCancelled), nullptr) << "a cancelled dialog forgets the file chosen before";

  // A second chooser from the same host takes the third answer. The queue belongs to the host,
  // while each chooser keeps its own chosen file.
  auto* second = Query<IHostFileChooser>(Planora::IID_IHostFileChooser);
  EXPECT_EQ(second->ops->runOpenDialog(second), 0);
  IHostFilePath* third = nullptr;
  // third is held after the chooser that produced it is released, so a chosen file lives on its
  // own reference.
  EXPECT_EQ(second->ops->getChosenFile(second, 0, &third), 0);
  second->ops->release(second);

  TXString extension;
  ASSERT_NE(first, nullptr);
  ASSERT_NE(third, nullptr);
  // getExtension overwrites the same TXString on each call. "xml" and "pls" come from the two
  // queued names.
  EXPECT_EQ(first->ops->getExtension(first, &extension), 0);
  EXPECT_EQ(Text(extension), "xml");
  EXPECT_EQ(third->ops->getExtension(third, &extension), 0);
  EXPECT_EQ(Text(extension), "pls");
  // All three queued answers are used, with none left over.
  EXPECT_EQ(host_.FileChooser().PendingAnswers(), 0u);
  first->ops->release(first);
  third->ops->release(third);
}

TEST_F(FileChooserTest, NothingIsChosenBeforeADialogRan) {
  // The queued answer must stay in the queue, since no dialog runs to take it.
  host_.FileChooser().QueueFile(folder_ / "unused.xml");
  // With no dialog run, getChosenFile answers kChooserCancelled and writes null.
  EXPECT_EQ(Chosen(kChooserCancelled), nullptr);
  EXPECT_THAT(host_.FileChooser().Dialogs(), IsEmpty());
  EXPECT_EQ(host_.FileChooser().PendingAnswers(), 1u);
}

TEST_F(FileChooserTest, ARefusedDialogAnswersTheRefusalAndUsesNoAnswer) {
  // Refusing chooser operation 21 makes runSaveDialog answer kOperationRefused. It records no
  // dialog and leaves the queued answer in place.
  host_.Interfaces().RefuseOperation(standin::InterfaceKind::kFileChooser, 21);
  host_.FileChooser().QueueFile(folder_ / "kept.xml");
  EXPECT_EQ(chooser_->ops->runSaveDialog(chooser_), standin::kOperationRefused);
  EXPECT_EQ(host_.FileChooser().PendingAnswers(), 1u);
  EXPECT_THAT(host_.FileChooser().Dialogs(), IsEmpty());
}

}  // namespace
