#ifndef VIRELOSINGLETONV1_H
#define VIRELOSINGLETONV1_H

namespace VireloSingleton {

// The framework's singleton: one instance of T, created without parent on first use
// and never destroyed (it lives as long as the process).
template <typename T>
class VireloSingletonV1
{
public:
    static T *instance()
    {
        if (!_singleton)
            _singleton = new T;
        return _singleton;
    }
    static bool hasInstance() { return _singleton != nullptr; }

protected:
    VireloSingletonV1() = default;
    ~VireloSingletonV1() = default;
    static T *_singleton;
};

template <typename T>
T *VireloSingletonV1<T>::_singleton = nullptr;

} // namespace VireloSingleton

#endif // VIRELOSINGLETONV1_H
