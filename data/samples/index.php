<?php
// Главная страница каталога: список товаров с ценами.
require_once 'lib/db.php';

define('PAGE_TITLE', 'Каталог товаров');
$perPage = 20;

class Product
{
    public $id;
    public $name = '';
    public $price = 0.0;

    function __construct($id, $name, $price = 0.0)
    {
        $this->id = $id;
        $this->name = $name;
        $this->price = $price;
    }

    function formattedPrice($currency = 'руб.')
    {
        return number_format($this->price, 2, ',', ' ') . ' ' . $currency;
    }
}

function loadProducts($limit)
{
    $items = array();
    for ($i = 1; $i <= $limit; $i++) {
        $items[] = new Product($i, "Товар №$i", $i * 149.5);
    }
    return $items;
}

$products = loadProducts($perPage);
?>
<!DOCTYPE html>
<html lang="ru">
<head>
    <meta charset="utf-8">
    <title><?php echo htmlspecialchars(PAGE_TITLE); ?></title>
    <style>
        table { border-collapse: collapse; }
        td, th { padding: 4px 8px; border: 1px solid #ccc; }
    </style>
</head>
<body>
    <h1><?php echo PAGE_TITLE; ?></h1>
    <table>
        <tr><th>№</th><th>Название</th><th>Цена</th></tr>
<?php foreach ($products as $product): ?>
        <tr>
            <td><?= $product->id ?></td>
            <td><?= htmlspecialchars($product->name) ?></td>
            <td><?= $product->formattedPrice() ?></td>
        </tr>
<?php endforeach; ?>
    </table>
</body>
</html>
