/*
 * Base of the configuration pages. It keeps the page's parameter list and runs upload, download
 * and check over the ticked parameters in list order, stopping at the first failure. A
 * CPageKeyHook set up at construction sends keys to FilterKey, which swallows Enter and Escape and
 * lets the owning parameter's input kind judge any other key typed into its edit. Other text
 * changes are left to CInputRuleGuard, which AddObject puts on each edit.
 */
#include "CMyDlgST.h"

#include "CColorButton.h"
#include "CCommManager.h"
#include "CConfigObjProcess.h"
#include "CInputRuleGuard.h"
#include "CPageKeyHook.h"
#include "KeyFilter.h"
#include "Language.h"
#include "ParamsLog.h"
#include "WriteJournal.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

namespace {

bool IsEnterOrEscape(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Escape || event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// The editable text of a parameter's control when `target` is it; the edit of an editable
// combo box counts, a drop-down list has no text to type into.
std::optional<QString> TypedTextOf(const CConfigObjProcess& object, const QWidget* target)
{
    // The null check keeps a parameter without an edit from matching a null target.
    if (object.editCtrl && object.editCtrl == target)
        return object.editCtrl->text();
    // A drop-down-only combo box has no lineEdit, so keys typed into it are not filtered.
    if (object.comboCtrl && object.comboCtrl->lineEdit()
        && (target == object.comboCtrl || target == object.comboCtrl->lineEdit()))
        return object.comboCtrl->lineEdit()->text();
    return std::nullopt;
}

} // namespace

CMyDlgST::CMyDlgST(CCommManager* manager, QWidget* parent)
    : QWidget(parent), manager(manager)
{
    // Every key typed on the page passes through FilterKey before it reaches its target.
    new CPageKeyHook(this, [this](QWidget* target, QKeyEvent* event) { return FilterKey(target, event); });
}

bool CMyDlgST::GetPageInfo(PageInfo& info) const
{
    // This is a copy; the caller's PageInfo does not follow later changes to the page.
    info = pageInfo;
    return true;
}

bool CMyDlgST::SetPageInfo(const PageInfo& info, QTreeWidget* tree, CMyProgressCtrl* progress)
{
    // Replaces the whole parameter list, including objects appended earlier through AddObject.
    pageInfo = info;
    treeCtrl = tree;
    feedback.progressCtrl = progress;
    return true;
}

bool CMyDlgST::DownloadAll()
{
    // The write mark is shown after a download and hidden after an upload.
    return TransferAll(&CConfigObjProcess::Download, true, "download");
}

bool CMyDlgST::UploadAll()
{
    return TransferAll(&CConfigObjProcess::Upload, false, "upload");
}

bool CMyDlgST::TransferAll(Transfer transfer, bool markAfterwards, const char* what)
{
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        if (object->IsTicked()) {
            // What the parameter writes is its own when the download is verified.
            const WriteJournal::OwnerScope writer(manager ? manager->Journal() : nullptr, object);
            // A failure returns before this object's progress step, so the bar stops short of the
            // end.
            if (!(object->*transfer)(manager)) {
                qCInfo(lcParams) << what << "stopped at" << object->keyName;
                return false;
            }
            object->ValueToScreen();
            object->ShowMark(markAfterwards);
        }
        // Unticked parameters also step the bar, so each parameter counts once whatever is ticked.
        feedback.StepProgress();
    }
    return true;
}

bool CMyDlgST::CheckAll()
{
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        // Stops at the first refusal; the parameters after it keep their marks.
        if (object->IsTicked() && !PassesCheck(*object)) {
            qCInfo(lcParams) << "check refused" << object->keyName;
            return false;
        }
        // Every parameter that passes, or is unticked, loses its write mark.
        object->ShowMark(false);
    }
    return true;
}

bool CMyDlgST::PassesCheck(CConfigObjProcess& object) const
{
    object.ScreenToValue();
    // A blank hidden closing parameter passes without CheckValue, whose base version refuses.
    if (object.IsHiddenParameter() && object.valueText.isEmpty())
        return true;
    return object.CheckValue();
}

bool CMyDlgST::ShowAllValues()
{
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects))
        object->ValueToScreen();
    return true;
}

int CMyDlgST::TableWordCount()
{
    return 0;
}

bool CMyDlgST::DownloadTables()
{
    return true;
}

bool CMyDlgST::FilterKey(QWidget* target, QKeyEvent* event)
{
    // Enter and Escape are swallowed whatever widget of the page they are typed into.
    if (IsEnterOrEscape(*event))
        return true;
    return FilterTypedKey(target, event);
}

bool CMyDlgST::FilterTypedKey(QWidget* target, QKeyEvent* event)
{
    for (const CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        // The first parameter that owns the target decides; keys on a target that no parameter
        // owns are let through.
        if (const std::optional<QString> text = TypedTextOf(*object, target))
            return SwallowTypedKey(object->inputKind, *text, *event, window());
    }
    return false;
}

void CMyDlgST::CheckAllBoxes(bool checked)
{
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        if (object->labelCheck)
            object->labelCheck->setChecked(checked);
    }
}

void CMyDlgST::RefreshTreeItem(const QString& keyName)
{
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        // Only the first parameter with this key is refreshed, and its tree text uses the screen
        // text plus the unit rather than valueText.
        if (object->keyName != keyName)
            continue;
        if (object->treeItem) {
            const QString unit = object->unitCtrl ? object->unitCtrl->text() : QString();
            object->treeItem->setText(0, object->DisplayName() + QStringLiteral(" : ") + object->GetScreenText() + unit);
        }
        return;
    }
}

void CMyDlgST::AddObject(CConfigObjProcess& object)
{
    // Apply ignores a null edit, so parameters without an edit, and combo boxes that cannot be
    // edited, get no guard.
    CInputRuleGuard::Apply(object.editCtrl, object.inputKind);
    if (object.comboCtrl)
        CInputRuleGuard::Apply(object.comboCtrl->lineEdit(), object.inputKind);
    object.pageInfo = &pageInfo;
    object.ShowObj(true);
    pageInfo.objects.append(&object);
}

void CMyDlgST::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tick box captions are reset each time the page is shown, so a language change appears on
    // the next show.
    for (CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        if (object->labelCheck)
            object->labelCheck->setText(object->DisplayName());
    }
}
