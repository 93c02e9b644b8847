#pragma once
#include <any>
#include <memory>
#include <vector>

// The data of a list: one element per cell, any type (a record, a pointer to one, an index). Lists hold
// it by shared handle: a screen that changes it afterwards writes it again to see the change.
using ListData = std::vector<std::any>;
using DataProvider = std::shared_ptr<ListData>;

// Every screen passes its records through here before it gives them to a list, so that the list never
// shares the screen's own vector.
class DataProviderUtil {
public:
    template <class T>
    static DataProvider make(const std::vector<T>& pSourceList) {
        auto out = std::make_shared<ListData>();
        out->reserve(pSourceList.size());
        for (const T& item : pSourceList)
            out->emplace_back(item);
        return out;
    }
    // Nothing for nothing.
    template <class T>
    static DataProvider make(const std::vector<T>* pSourceList) {
        return pSourceList ? make(*pSourceList) : nullptr;
    }
};
