#pragma once
// The calls other folders make of the dialog most often, for a file that
// needs nothing else of it: the page-handler table, closing the dialog, the
// hover reset, and the dialog put back beside its section header. Each is
// the Dialog member of the same name; a file that calls them this way does
// not rebuild with every change of the dialog.

class Form1;

namespace dialog {

class PageHandlers;

PageHandlers& Handlers(Form1& form);
void HideSupMenu(Form1& form);
void LabelMouseMove(Form1& form);
void SupMenuCurrentPosition(Form1& form);

}  // namespace dialog
