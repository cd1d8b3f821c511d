#include "shell/helpers/CommonUtil.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vantor {

void CommonUtil::Describe(TypeBuilder<CommonUtil>& type) {
    using Self = CommonUtil;
    // Lua data, text and gzip.
    type.Method("ChangeLuatableIntoVector3Array", &Self::ChangeLuatableIntoVector3Array, Script)
        .Method("ChangeLuatableIntoFloat", &Self::ChangeLuatableIntoFloat, Script)
        .Method("ChangeLuatableIntoFloat2", &Self::ChangeLuatableIntoFloat2, Script)
        .Method("ParseLuaTable", &Self::ParseLuaTable, Script)
        .Method("HostList2LuaTable", &Self::HostList2LuaTable, Script)
        .Method("HostArray2LuaTable", &Self::HostArray2LuaTable, Script)
        .Method("GetCharUnicode", &Self::GetCharUnicode, Script)
        .Method("HexToColor", &Self::HexToColor, Script)
        .Method("IntToColor", &Self::IntToColor, Script)
        .Method("GetNoBreakSpace", &Self::GetNoBreakSpace, Script)
        .Method("UnicodeToString", &Self::UnicodeToString, Script)
        .Method("StringShuffle", &Self::StringShuffle, Script)
        .Defaults(0)
        .Method("GetNumber", &Self::GetNumber, Script)
        .Method("GetStrLength", &Self::GetStrLength, Script)
        .Method("GetStrBtLength", &Self::GetStrBtLength, Script)
        .Method("StrTrim", &Self::StrTrim, Script)
        .Method("GetDirectoryFolderName", &Self::GetDirectoryFolderName, Script)
        .Method("GetDirectoryName", &Self::GetDirectoryName, Script)
        .Method("WriteGZip", &Self::WriteGZip, Script)
        .Method("ReadGZip", &Self::ReadGZip, Script);
}

} // namespace Vantor
