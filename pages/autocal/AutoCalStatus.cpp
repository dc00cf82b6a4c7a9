/*
 * Maps step status codes to their Chinese texts by a linear search of a fixed table, and tells the
 * two success codes apart from all the others.
 */
#include "AutoCalStatus.h"

#include <algorithm>
#include <iterator>

namespace {

struct StatusText {
    int code;
    const char* text;
};

constexpr StatusText kStatusTexts[] = {
    {1, "操作成功！"},
    {2, "操作成功，数据返回！"},
    {3, "操作失败！"},
    {4, "上传失败！"},
    {5, "下载失败！"},
    {6, "没有找到操作对象！"},
    {7, "标定失败！"},
    {8, "数据保存失败！"},
    {9, "命令未定义！"},
    {10, "操作域未定义！"},
    {11, "对话框未定义！"},
    {12, "万用表读取数据失败！"},
    {13, "所接收数据非法！"},
    {14, "操作人为中断！"},
};

constexpr char kUnknownStatus[] = "状态未识别！";

} // namespace

bool IsSuccessCode(int code)
{
    return code == kStepDone || code == kStepDoneWithData;
}

QString StatusCodeText(int code)
{
    const auto* found = std::find_if(std::begin(kStatusTexts), std::end(kStatusTexts),
                                     [code](const StatusText& entry) { return entry.code == code; });
    // A code missing from the table, such as 0 or 15, gets kUnknownStatus.
    return QString::fromUtf8(found != std::end(kStatusTexts) ? found->text : kUnknownStatus);
}
