/*
 * Finds the Cedar closing parameter among the pages' objects and counts its closings before the
 * download. After a failure, an unchanged count means the closing command never ran, and the
 * discard command is sent.
 */
#include "CedarDownloadClosing.h"

#include "CCedarDownloadConfirm.h"
#include "CMyDlgST.h"
#include "CedarCommands.h"
#include "ConfigPagesLog.h"
#include "Language.h"

CedarDownloadClosing::CedarDownloadClosing(const QList<CMyDlgST*>& pages)
{
    for (const CMyDlgST* page : pages) {
        for (CConfigObjProcess* object : page->pageInfo.objects) {
            // If more than one page carries a closing object, the last one found is kept.
            if (auto* closing = dynamic_cast<CCedarDownloadConfirm*>(object))
                m_closing = closing;
        }
    }
    if (m_closing)
        m_closingsBefore = m_closing->Closings();
}

QString CedarDownloadClosing::DiscardUnclosed(CCommManager* device) const
{
    // With no closing object, or a count that changed because the closing ran, there is nothing to
    // discard and the text is empty.
    if (!m_closing || m_closing->Closings() != m_closingsBefore)
        return {};
    qCInfo(lcConfigPages) << "download stopped before its closing parameter: discarding what it wrote";
    if (!CCedarDownloadConfirm::SendClosingCommand(device, CedarCommand::kDiscard)) {
        return Tr(" The data written could not be discarded, please re-power the device after disconnecting the "
                  "communication line!",
                  "已写入的数据清除失败，请断开通讯线后重新上电！");
    }
    // The leading space lets the text follow the failure message directly.
    return Tr(" The data written were discarded.", "已写入的数据已清除。");
}
