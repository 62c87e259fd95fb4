// Module initialisation of the sibling libraries the application loads. Each
// call records its step in the call journal; the InitModule calls report
// success (a test can arm a failure point of the same name).
#pragma once

bool QVOUTLInitModule();
int QVOUTLShutdownModule();

bool BASETOOLCOREInitModule();
bool PXACOREInitModule();
bool PXATRAInitModule();
bool QVOCTLInitModule();
bool CMNUIInitFrameworkModule();
bool InitFrameworkObjectModelModule();
bool InitCustomizeUIModule();
bool PxaIUIInitModule();
bool FltUIInitModule();
bool PxaPrnUIInitModule();
bool QVOFOMInitModule();
bool QVOFOMUIInitModule();
bool PXATXTInitModule();
bool PXATXTUIInitModule();
bool QvoGenericUIInitModule();
bool UTLInitialize();
void UTLUninitialize();
bool PxaPdfInitModule();
bool PxaPdfUIInitModule();

// Units library.
void UNITInitialize();
void UNITCustomInitialize();
void UNITCustomUnInitialize();

// The common INI file of the utilities; 0 on failure.
int INIInitCommonIniFile();

// Text filter manager.
void TXTFLTMShutDownFilterManager();

