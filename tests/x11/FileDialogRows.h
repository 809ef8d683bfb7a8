// The rows of a file dialog's list, where a test aims a click: Qt's list fills and sorts itself in
// the background, and a sort that came late moved a row from under a click aimed at it, so that the
// click chose its neighbour.
#pragma once
#include <string>

#include <QAbstractItemView>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QStringList>
#include <QTreeView>
#include <gtest/gtest.h>

#include "support/Wait.h"

namespace testing_support {

// The names of the rows of the folder `view` shows, in the order they stand in it.
inline QStringList RowNames(const QAbstractItemView* view) {
    QStringList names;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row)
        names << model->index(row, 0, view->rootIndex()).data().toString();
    return names;
}

// Waits until `view`, a file dialog's list or detail view, holds every entry of the folder it shows
// in the order its model sorts them by itself, so that no later sort moves a row. That order is
// read from a model of the test's own over the same folder, with the same filters, sorted as the
// dialog's header asks: the dialog's own model is left to sort when it will.
inline ::testing::AssertionResult RowsSettled(const QAbstractItemView* view) {
    const auto* model = qobject_cast<const QFileSystemModel*>(view->model());
    const auto* tree = view->window()->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!model || !tree) return ::testing::AssertionFailure() << "the dialog has no list of files";
    const QString folder = model->filePath(view->rootIndex());
    const qsizetype entries = QDir(folder).entryList(model->nameFilters(), model->filter()).size();
    QFileSystemModel own;
    own.setFilter(model->filter());
    own.setNameFilters(model->nameFilters());
    own.setNameFilterDisables(model->nameFilterDisables());
    const QModelIndex root = own.setRootPath(folder);
    if (::testing::AssertionResult read = WaitFor([&] { return own.rowCount(root) == entries; },
                                                  "a model of the test's own to hold the " +
                                                      std::to_string(entries) + " entries of " +
                                                      folder.toStdString());
        !read)
        return read;
    own.sort(tree->header()->sortIndicatorSection(), tree->header()->sortIndicatorOrder());
    QStringList sorted;
    for (int row = 0; row < own.rowCount(root); ++row) sorted << own.index(row, 0, root).data().toString();
    return WaitFor([&] { return RowNames(view) == sorted; },
                   "the dialog's list to hold the entries of " + folder.toStdString() + " sorted as " +
                       sorted.join(QStringLiteral(", ")).toStdString());
}

}  // namespace testing_support
